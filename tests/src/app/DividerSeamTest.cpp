/*
 * Dividers are small SVG outlines that cut a transparent gap into the seam strip between the two
 * kept parts of an image. The tests write outlines to a temporary data folder, choose them on the
 * panel and examine the output pixel by pixel. They also cover failed masks and shaders, and the
 * preview drawn while no image is open.
 */
#include "tests/src/app/AppTest.h"

#include <utility>

using testing::HasSubstr;

namespace {

/// 20 x 20: a level band, rows 0 to 10, with a spike down to row 20 in the middle.
constexpr const char* spike = "M0 0V10H5L10 20 15 10H20V0Z";

class DividerSeam : public AppTest {
protected:
    /// One column of the default seam strip, with # where the picture shows and . where it does
    /// not.
    std::string column(int x) {
        const ofPixels pixels = result();
        std::string marks;
        // Rows 50 to 89 are the strip of an image 300 high with the default cut: the band starts
        // at 150 - 100 and the seam is 2 * 20 high.
        for (int y = 50; y < 90; ++y) {
            marks += pixels.getColor(x, y).a > 127 ? '#' : '.';
        }
        return marks;
    }

    static std::string gapAt(int from, int to) {
        // Both arguments count from the top of the strip and need 0 <= from <= to <= 40; gapAt(10,
        // 20) is ten marks, ten dots and twenty marks.
        return std::string(from, '#') + std::string(to - from, '.') + std::string(40 - to, '#');
    }

    /// Renders twice with the divider and presses SAVE.
    void expectOneAlertAndNoSave(const std::string& divider, const std::string& reason) {
        choose(app->effectRadio, divider);
        app->update();
        // Choosing the size marks the output stale again, so a second render is due. It must not
        // repeat the first alert.
        choose(app->sizeRadio, "scale");
        clickOn(app->saveButton);
        app->update();
        app->draw();
        EXPECT_THAT(alerts, testing::ElementsAre(HasSubstr("could not be applied"),
                                                 HasSubstr("not saved")));
        EXPECT_THAT(alerts, testing::Each(HasSubstr(reason)));
        // Relies on the caller having shown an image under the default name, and on nothing else
        // being in the folder.
        EXPECT_THAT(folder.names(), testing::ElementsAre("long.png"));
    }
};

TEST_F(DividerSeam, TheGapFollowsTheOutlineStretchedOrScaledBetweenTheTwoParts) {
    restartWith({{"spike.svg", spike}});
    const ofPixels source = noiseImage(200, 300);
    show(source);
    choose(app->effectRadio, "spike");
    EXPECT_EQ(column(0), gapAt(10, 20));
    EXPECT_EQ(column(80), gapAt(10, 20));
    // Stretching keeps the outline 20 x 20 in the middle of the strip, columns 90 to 109, and
    // extends its ends sideways. Column 80 therefore sees only the level band, while at 97.5 the
    // spike reaches 5 rows further, to 25.
    EXPECT_EQ(column(97), gapAt(10, 25));
    EXPECT_TRUE(sameRows(result(), 50, source, 50, 10));
    // The lower part continues upwards into the strip: output row 90 is source row 250, so row 80
    // is row 240.
    EXPECT_TRUE(sameRows(result(), 80, source, 240, 10));
    EXPECT_TRUE(rowsAre(result(), 60, 10, transparent));
    EXPECT_EQ(app->sizeText, "original size: 200 x 300\noutput size: 200 x 140\n");

    choose(app->sizeRadio, "scale");
    EXPECT_EQ(column(199), gapAt(0, 20));
    // Scaling fills the strip, 10 times in width and 2 times in height. At 80.5 the outline
    // reaches down to about 16.1, which doubled gives 32.
    EXPECT_EQ(column(80), gapAt(0, 32));
}

TEST_F(DividerSeam, EveryShippedDividerLeavesOneSoftEdgedGapWithoutAFringe) {
    const ofColor paper{200, 180, 160};
    show(plainImage(1000, 300, paper));
    // Keeps the loop from passing with few or no dividers loaded.
    ASSERT_GE(app->dividers.size(), 4U);
    for (const auto& divider : app->dividers) {
        for (const char* fit : {"stretch", "scale"}) {
            SCOPED_TRACE(divider->name + ", " + fit);
            choose(app->effectRadio, divider->name);
            choose(app->sizeRadio, fit);
            const ofPixels pixels = result();
            int softPixels = 0;
            for (int x = 0; x < 1000; ++x) {
                int borders = 0;
                for (int y = 50; y <= 90; ++y) {
                    const ofColor color = pixels.getColor(x, y);
                    // A partly covered pixel must keep the paper's colour and lose only alpha; a
                    // fully cut one must be zero in all channels.
                    ASSERT_EQ(color,
                              color.a == 0 ? transparent : (ofColor{200, 180, 160, color.a}));
                    softPixels += color.a > 0 && color.a < 255 ? 1 : 0;
                    // Compares with the row above, from row 49 to row 90, so a gap that touches
                    // the top or bottom of the strip still counts two borders.
                    borders += (color.a == 0) != (pixels.getColor(x, y - 1).a == 0) ? 1 : 0;
                }
                ASSERT_EQ(borders, 2) << "column " << x;
            }
            EXPECT_GT(softPixels, 0);
        }
    }
}

TEST_F(DividerSeam, NoOutlineHoweverOddHarmsTheRowsOutsideTheStrip) {
    restartWith({{"pointed.svg", "M0 10 50 20 100 10 50 0Z"},
                 {"backwards.svg", "M0 20 0 0 50 5 100 0 100 20 50 25Z"},
                 {"upright.svg", "M0 0V20Z"},
                 {"level.svg", "M0 0H20Z"},
                 {"dot.svg", "M0 0Z"},
                 {"looped.svg", "M0 0C-900 -50 900 90 9 9Z"},
                 {"huge.svg", "M-1e29 0V1e29H1e29V1e-30Z"},
                 {"empty.svg", ""}});
    const ofPixels source = noiseImage(101, 300, Opacity::varied);
    show(source);
    for (const auto& divider : app->dividers) {
        choose(app->effectRadio, divider->name);
        for (const char* fit : {"stretch", "scale"}) {
            choose(app->sizeRadio, fit);
            // Says nothing about the strip itself, whose content depends on the outline; only the
            // rows around it must survive.
            EXPECT_TRUE(keepsRowsOf(source)) << divider->name << ", " << fit;
        }
    }
    choose(app->effectRadio, "empty");
    EXPECT_TRUE(rowsAre(result(), 50, 40, transparent));
    EXPECT_EQ(output.err(), "");
}

TEST_F(DividerSeam, AMaskThatCannotBeMadeIsReportedOnceAndNothingIsSavedFromIt) {
    const ofPixels source = noiseImage(30, 300);
    show(source);
    {
        // The fault lasts until the end of this block, and the same application must then be able
        // to save with another effect.
        const auto fault = refuseFramebuffers();
        expectOneAlertAndNoSave("wave", "mask");
    }
    choose(app->effectRadio, "none");
    clickOn(app->saveButton);
    frame();
    EXPECT_TRUE(sameRows(readWithPixbuf(folder / "long_truncated.png"), 0, source, 0, 50));
}

TEST_F(DividerSeam, AShaderThatIsNotLoadedIsReportedOnceAndNothingIsSavedWithoutIt) {
    restartWith({{"spike.svg", spike}});
    // Spoiled only after the folder has been filled, and then loaded by a fresh start, which also
    // means the image has to be shown afterwards.
    data->write("shader/mix.frag", "not GLSL");
    restart();
    show(noiseImage(30, 300));
    expectOneAlertAndNoSave("spike", "shader");
}

TEST_F(DividerSeam, WithoutAChosenDividerItComplainsAndKeepsTheLastResult) {
    show(noiseImage(30, 300));
    const ofPixels before = result();
    // Set directly, since choosing a divider on the panel would also set the current one.
    app->effect = EFFECT_DIVIDER;
    setCut({100, 10, 0});
    EXPECT_TRUE(sameImage(result(), before));
    app->update();
    EXPECT_EQ(output.err(), "How did you reach this code????\n");
    // The new cut would give 300 - 20 = 280 rows, so 140 shows that the size text kept the last
    // result too.
    EXPECT_THAT(app->sizeText, HasSubstr("30 x 140"));
}

TEST_F(DividerSeam, WithoutAnImageItIsPreviewedInABoxThatFollowsThePointer) {
    restartWith({{"spike.svg", spike}, {"empty.svg", ""}});
    const ofPixels checker = frame();
    const auto veiled = [&checker](const ofPixels& screen, int x, int y) {
        // Blue must exceed the empty background at the same pixel by more than 50, so that
        // background is captured before a divider is chosen.
        return screen.getColor(x, y).b > checker.getColor(x, y).b + 50;
    };
    const ofColor red{255, 5, 5};
    choose(app->effectRadio, "spike");
    choose(app->sizeRadio, "scale");
    moveTo({300, 100});
    ofPixels screen = frame();
    EXPECT_EQ(screen.getColor(490, 310), red);
    EXPECT_EQ(screen.getColor(790, 410), red);
    // The regions reach 150 rows from the ends of their edges, which lie at rows 310 and 360.
    for (const auto& [y, expected] : {std::pair{159, false},
                                      {160, true},
                                      {309, true},
                                      {311, false},
                                      {359, false},
                                      {360, true},
                                      {509, true},
                                      {510, false}}) {
        EXPECT_EQ(veiled(screen, 500, y), expected) << y;
    }
    // The spike's tip is at column 640, row 410, so this point is still inside the gap.
    EXPECT_FALSE(veiled(screen, 640, 400));

    choose(app->effectRadio, "empty");
    moveTo({300, 100});
    screen = frame();
    // An empty outline still gets its box, but no veiled regions.
    EXPECT_EQ(screen.getColor(490, 310), red);
    EXPECT_FALSE(veiled(screen, 500, 200));

    moveTo({300, 0});
    EXPECT_EQ(frame().getColor(500, 360), checker.getColor(500, 360));
    show(noiseImage(30, 30));
    moveTo({300, 100});
    EXPECT_NE(frame().getColor(490, 310), red);
}

} // namespace

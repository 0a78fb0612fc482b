/*
 * Each test operates a panel control and checks the application's state behind it, or the pixels
 * and width of the panel itself. The stale flag is read and cleared in one go after a choice, so
 * every step shows only its own effect.
 */
#include "tests/src/app/AppTest.h"

#include <utility>

namespace {

class Panel : public AppTest {
protected:
    bool takeStale() { return std::exchange(app->needsRender, false); }

    /// How many pixels of the widget are, to the eye, of that colour.
    static int pixelsOf(ofColor color, const ofxUIWidget* widget) {
        const ofPixels screen = frame();
        const ofRectangle box = widget->getRect();
        int count = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
                // The tolerance of 30 admits colours slightly off the exact one.
                count += colorNear(screen.getColor(x, y), color, 30) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(Panel, AnEffectMarksTheOutputStaleUnlessItIsTheSameFixedOne) {
    // One divider shares its name with the fixed effect "none". Choosing that name must give the
    // fixed effect and leave "wave" as the current divider.
    restartWith({{"wave.svg", "M0 0"}, {"none.svg", "M0 0"}});
    const struct {
        const char* option;
        Effect effect;
        bool stale;
    } steps[] = {
        {"book", EFFECT_BOOK, false},   {"three dots", EFFECT_THREEDOTS, true},
        {"wave", EFFECT_DIVIDER, true}, {"wave", EFFECT_DIVIDER, true},
        {"none", EFFECT_NONE, true},    {"none", EFFECT_NONE, false},
    };
    for (const auto& [option, effect, stale] : steps) {
        output.clear();
        choose(app->effectRadio, option);
        EXPECT_EQ(output.out(), std::string(option) + "\n");
        EXPECT_EQ(app->effect, effect) << option;
        EXPECT_EQ(takeStale(), stale) << option;
    }
    EXPECT_EQ(app->currentDivider->name, "wave");
}

TEST_F(Panel, AlphaAndSizeAlwaysMarkTheOutputStale) {
    clickOn(app->alphaSlider);
    // A click in the middle of the slider gives the middle of its range.
    EXPECT_FLOAT_EQ(app->alpha, 0.5);
    EXPECT_TRUE(takeStale());
    // "scale" comes twice to show that even an unchanged size marks the output stale.
    for (const auto& [option, fit] :
         {std::pair{"scale", FIT_SCALE}, {"scale", FIT_SCALE}, {"stretch", FIT_STRETCH}}) {
        choose(app->sizeRadio, option);
        EXPECT_EQ(app->dividerFit, fit);
        EXPECT_TRUE(takeStale());
    }
}

TEST_F(Panel, TheLabelAndNextShowTheStateOfTheQueue) {
    const ofColor red{255, 5, 5};
    const ofColor cyan{5, 255, 255};
    EXPECT_GT(pixelsOf(red, app->fileLabel), 0);
    open(writeWithPixbuf(noiseImage(30, 30), folder / "a.png"));
    EXPECT_EQ(pixelsOf(red, app->fileLabel), 0);
    EXPECT_GT(pixelsOf(cyan, app->fileLabel), 0);
    EXPECT_EQ(pixelsOf(ofxUITheme::text, app->nextButton), 0);
    // This file is never written; queueing its path behind the open image is enough to light up
    // the button.
    open(folder / "b.png");
    EXPECT_GT(pixelsOf(ofxUITheme::text, app->nextButton), 0);
}

TEST_F(Panel, WidensForALongNameAndNarrowsAgainOnlyForAnotherName) {
    // The byte FF is not valid UTF-8, so the label must also cope with a name that is not proper
    // text.
    show(noiseImage(30, 30), std::string(60, 'm') + "\xFF.png");
    EXPECT_TRUE(app->gui->isHit(400, 5));
    clickOn(app->nextButton);
    // Closing the image brings no new name, so the panel keeps its width.
    EXPECT_TRUE(app->gui->isHit(400, 5));
    show(noiseImage(30, 30));
    // The narrow panel ends at column 210, which still counts as a hit.
    EXPECT_TRUE(app->gui->isHit(210, 5));
    EXPECT_FALSE(app->gui->isHit(211, 5));
}

} // namespace

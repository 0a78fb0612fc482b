/*
 * Saves through the button, reads the files back with another image library and compares them with
 * the source. A save composes the output, derives the target from the source path and the typed
 * suffix, and makes sure that the target is not the source under another name. Failures end up in
 * an alert or on the error output and leave the edit in place, so that a later save can succeed.
 * The tests also list the folder to prove that nothing else was left behind.
 */
#include "kit/core/Log.h"
#include "tests/src/app/AppTest.h"

#include <filesystem>
#include <utility>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Saving : public AppTest {
protected:
    // The click asks for the save, and it is finished by the time the following frame has been
    // drawn.
    void save() {
        clickOn(app->saveButton);
        frame();
    }

    void saveWithSuffix(const std::string& suffix) {
        clickOn(app->suffixInput);
        // As many backspaces as the field has characters, sent after the End key, so that the old
        // suffix is deleted wherever the click put the cursor.
        const std::string keys(app->suffixInput->getTextString().size(), OF_KEY_BACKSPACE);
        ofNotifyEvent(ofEvents().keyPressed, {OF_KEY_END});
        for (const char key : keys + suffix) {
            ofNotifyEvent(ofEvents().keyPressed, {key});
        }
        save();
    }

    // Writes a line at the verbose level and looks whether it came out. A save with an image turns
    // that level on, and one with an empty queue does not. The probe stays in the captured output.
    bool logsVerbosely() {
        ofLogVerbose("") << "probe";
        return output.out().ends_with("probe\n");
    }

    const ofPixels source = noiseImage(101, 300, Opacity::varied);
};

TEST_F(Saving, WritesTheResultBesideTheSourceAndASecondSaveReplacesIt) {
    const std::string original = readFile(show(source));
    choose(app->effectRadio, "none");
    save();
    const ofPixels saved = readWithPixbuf(folder / "long_truncated.png");
    // 50 rows above the band, 40 of strip and 50 below it. The lower part therefore starts at row
    // 90 with source row 250.
    ASSERT_EQ(saved.getHeight(), 140);
    EXPECT_TRUE(sameRows(saved, 0, source, 0, 50));
    EXPECT_TRUE(rowsAre(saved, 50, 40, transparent));
    EXPECT_TRUE(sameRows(saved, 90, source, 250, 50));
    EXPECT_FALSE(app->saveRequested);
    EXPECT_TRUE(logsVerbosely());

    setCut({150, 150, 0});
    save();
    // A band over the whole image and a strip without height would leave no rows, but the output
    // keeps at least one.
    EXPECT_EQ(readWithPixbuf(folder / "long_truncated.png").getHeight(), 1);
    EXPECT_THAT(folder.names(), ElementsAre("long.png", "long_truncated.png"));
    EXPECT_TRUE(readFile(folder / "long.png") == original);
    EXPECT_THAT(alerts, testing::IsEmpty());
}

TEST_F(Saving, WhatLiesOutsideTheWindowIsSavedAsItIsNow) {
    const ofPixels large = noiseImage(1000, 1500);
    show(large);
    for (const char* effect : {"book", "wave"}) {
        choose(app->effectRadio, effect);
        for (const int bandHalf : {100, 150, 200}) {
            // With half height 100 the lower part starts at result row 300 - 100 + 40 = 240, which
            // is source row 400, and runs for 1100 rows. Most of that lies below the window's 720
            // rows, where a drawn frame says nothing about the pixels.
            setCut({300, bandHalf, 20});
            frame();
            save();
            EXPECT_TRUE(sameRows(readWithPixbuf(folder / "long_truncated.png"), 340 - bandHalf,
                                 large, 300 + bandHalf, 1200 - bandHalf))
                << effect << ", " << bandHalf;
        }
    }
}

TEST_F(Saving, NothingIsSavedAfterTheDriverFailedAndTheNextTryRendersAnew) {
    show(source);
    {
        // The replacement copies nothing and raises a GL error through an invalid enum. The braces
        // bring the real function back before the second save, which must not reuse the failed
        // output.
        const ScopedDriverFault<PFNGLBLITFRAMEBUFFERPROC> failingResolve(
            glBlitFramebuffer, [](auto...) { glEnable(GL_NONE); });
        save();
    }
    EXPECT_THAT(alerts, ElementsAre(HasSubstr("not saved")));
    EXPECT_THAT(folder.names(), ElementsAre("long.png"));
    output.clear();
    save();
    EXPECT_TRUE(sameRows(readWithPixbuf(folder / "long_truncated.png"), 0, source, 0, 50));
}

TEST_F(Saving, WithAnEmptyQueueOnlyComplains) {
    show(source);
    clickOn(app->nextButton);
    save();
    EXPECT_EQ(output.err(), "No info in the file list, moron!\n");
    EXPECT_THAT(folder.names(), ElementsAre("long.png"));
    EXPECT_FALSE(logsVerbosely());
}

// An empty suffix gives LONG.png, which counts as a different file from LONG.PNG, so the test
// needs a file system that distinguishes case. A slash in the suffix leads into a folder that the
// save creates, and blanks are kept.
TEST_F(Saving, TheSuffixIsUsedAsTyped) {
    show(source, "LONG.PNG");
    saveWithSuffix("");
    saveWithSuffix(" cuts/a b ");
    EXPECT_THAT(folder.names(), ElementsAre("LONG cuts", "LONG.PNG", "LONG.png"));
    EXPECT_TRUE(fs::exists(folder / "LONG cuts/a b .png"));
}

TEST_F(Saving, NoSpellingOrLinkLetsTheResultReplaceItsSource) {
    const std::string path = show(source);
    const std::string original = readFile(path);
    fs::create_symlink("long.png", folder / "long-soft.png");
    fs::create_hard_link(path, folder / "long-hard.png");
    fs::create_symlink(folder.path(), folder / "here");
    // There is no folder named "long", so this link leads to the source only if "long/.." is
    // resolved by its text.
    fs::create_symlink("long/../long.png", folder / "via.png");
    const auto before = folder.names();
    // The suffixes reach the source directly, through a missing folder, by a symbolic link, by a
    // hard link, through a link to the folder itself and through the dangling link. Comparing the
    // names also proves that no folder was created before the refusal.
    for (const char* suffix :
         {"", "/../long", "-soft", "-hard", "/a/b/../../../here/long-hard", "/../via"}) {
        output.clear();
        saveWithSuffix(suffix);
        EXPECT_THAT(output.err(), testing::MatchesRegex("[^\n]*would replace its source[^\n]*\n"))
            << suffix;
        EXPECT_EQ(folder.names(), before) << suffix;
    }
    EXPECT_TRUE(readFile(path) == original);
}

TEST_F(Saving, AFailureIsShownWithNameAndReasonAndTheEditCanBeSavedAgain) {
    show(source);
    setCut({100, 30, 5});
    // A folder in the target's place makes the save fail. Once it is gone the same edit is
    // written, with 300 - 60 + 10 = 250 rows.
    fs::create_directory(folder / "long_truncated.png");
    save();
    EXPECT_THAT(alerts,
                ElementsAre(HasSubstr(folder / "long_truncated.png: something other than a file")));

    fs::remove(folder / "long_truncated.png");
    save();
    EXPECT_EQ(readWithPixbuf(folder / "long_truncated.png").getHeight(), 250);
    EXPECT_EQ(alerts.size(), 1U);
}

TEST_F(Saving, OnlyInAJpegAreTheThreeDotsLaidOnWhite) {
    const ofColor paper{60, 120, 180};
    const ofColor black{0, 0, 0};
    // Grey next to the strip, since a JPEG would blur a colour across its borders.
    const ofColor grey{120, 120, 120};
    ofPixels page = plainImage(100, 300, paper);
    for (int y = 40; y < 260; ++y) {
        for (int x = 0; x < page.getWidth(); ++x) {
            page.setColor(x, y, grey);
        }
    }
    // The target already exists with JPEG data under a PNG name. Saving over it must lay the dots
    // on white too, so the name alone does not decide.
    writeWithPixbuf(source, folder / "disguised_truncated.png", "jpeg");
    const struct {
        const char *name, *result, *effect;
        ofColor strip, middle;
    } cases[] = {
        {"a.JPEG", "a_truncated.jpg", "three dots", {255, 255, 255}, black},
        {"a.JPEG", "a_truncated.jpg", "none", black, black},
        {"a.tiff", "a_truncated.tiff", "three dots", transparent, black},
        {"disguised.png", "disguised_truncated.png", "three dots", {255, 255, 255}, black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.result) + ", " + c.effect);
        show(page, c.name);
        choose(app->effectRadio, c.effect);
        save();
        const ofPixels saved = readWithPixbuf(folder / c.result);
        ASSERT_EQ(saved.getHeight(), 140);
        // Rows 20 and 120 come from source rows 20 and 280, outside the grey part. Rows 49 and 90
        // are the kept rows next to the strip. The tolerance of 3 allows for JPEG losses.
        EXPECT_TRUE(colorNear(saved.getColor(5, 20), paper, 3));
        EXPECT_TRUE(colorNear(saved.getColor(5, 55), c.strip, 3));
        EXPECT_TRUE(colorNear(saved.getColor(50, 70), c.middle, 3));
        EXPECT_TRUE(colorNear(saved.getColor(5, 85), c.strip, 3));
        EXPECT_TRUE(colorNear(saved.getColor(5, 120), paper, 3));
        for (const auto& [y, expected] :
             {std::pair{49, grey}, {50, c.strip}, {89, c.strip}, {90, grey}}) {
            EXPECT_TRUE(colorNear(saved.getColor(5, y), expected, 3)) << "row " << y;
        }
    }
}

TEST_F(Saving, InAJpegADividersSoftBorderIsLaidOnBlack) {
    // The gap starts halfway down row 59 and ends halfway down row 80.
    restartWith({{"bar.svg", "M0 0V21H20V0Z"}});
    show(plainImage(100, 300, {200, 200, 200}), "a.jpg");
    choose(app->effectRadio, "bar");
    save();
    const ofPixels saved = readWithPixbuf(folder / "a_truncated.jpg");
    ASSERT_EQ(saved.getHeight(), 140);
    for (const auto& [y, grey] :
         {std::pair<int, unsigned char>{58, 200}, {59, 100}, {60, 0}, {80, 100}}) {
        EXPECT_TRUE(colorNear(saved.getColor(5, y), {grey, grey, grey}, 3)) << "row " << y;
    }
}

} // namespace

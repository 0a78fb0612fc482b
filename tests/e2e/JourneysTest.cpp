// The real program, with its real dialogs, driven by a pointer and a keyboard.
#include "kit/ui/Theme.h"
#include "tests/e2e/Desktop.h"
#include "tests/e2e/Process.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

constexpr const char* mainTitle = "Quillmere";
constexpr const char* alertTitle = "";

/// Where things are on the panel. What follows the effects is counted from the end of their list.
constexpr int panelColumn = 20;
constexpr int openRow = 58;
constexpr int openBatchRow = 88;
constexpr int effectsTop = 140;
constexpr int effectHeight = 20;
constexpr int suffixAfterEffects = 198;
constexpr int saveAfterEffects = 228;
constexpr int nextAfterEffects = 269;

// Gives each test its own folder, screen and running program. Their order as members matters: the
// program's environment is made from the folder and the desktop, so both are built before it and
// outlive it.
class Journey : public testing::Test {
protected:
    void SetUp() override {
        window = waitForWindow(mainTitle);
        // A window can have the focus before anything is drawn on it. The panel's colour shows
        // that drawing has begun, and only then is the list of effects read from the output.
        waitForColor({5, 5}, ofxUITheme::panel);
        std::istringstream lines(program.out());
        for (std::string line; std::getline(lines, line);) {
            effects.push_back(line.substr(line.rfind(": ") + 2));
        }
    }

    void TearDown() override {
        if (HasFailure()) {
            ADD_FAILURE() << "The program wrote:\n" << program.out() << program.err();
        }
    }

    Desktop::WindowId waitForWindow(const std::string& title) {
        std::optional<Desktop::WindowId> found;
        waitFor("the window \"" + title + "\"", [&] {
            if (!program.running()) {
                throw std::runtime_error("the program has ended");
            }
            found = desktop.focusedWindow();
            return found && desktop.isShown(*found) && desktop.titleOf(*found) == title;
        });
        return *found;
    }

    Spot onScreen(Spot spot) const {
        const Spot origin = desktop.originOf(window);
        return {origin.x + spot.x, origin.y + spot.y};
    }

    void waitForColor(Spot spot, ofColor color) {
        waitFor("the colour " + testing::PrintToString(color),
                [&] { return bool(colorNear(desktop.colorAt(onScreen(spot)), color, 1)); });
    }

    std::string moveTo(Spot spot) const {
        const auto [x, y] = onScreen(spot);
        // The leading blank lets such pieces be strung together into one xdotool command, which
        // carries them out in order.
        return " mousemove " + std::to_string(x) + " " + std::to_string(y);
    }

    std::string clickOn(int row) const { return moveTo({panelColumn, row}) + " click 1"; }

    int afterEffects(int offset) const {
        // With five effects the list ends at 140 + 20 * 5 = 240, and the save button is at 240 +
        // 228 = 468.
        return effectsTop + effectHeight * static_cast<int>(effects.size()) + offset;
    }

    void drag(Spot from, Spot to, const std::string& button = "1") {
        desktop.xdotool(moveTo(from) + " mousedown " + button + moveTo(to) + " mouseup " + button);
    }

    void choose(const std::string& effect) {
        // The effect must be in the list, or the click lands one row below it. "book" has index 1
        // and is clicked in the middle of its row, at 140 + 20 + 10 = 170.
        const auto index = std::find(effects.begin(), effects.end(), effect) - effects.begin();
        desktop.xdotool(
            clickOn(effectsTop + effectHeight * static_cast<int>(index) + effectHeight / 2));
    }

    void dismiss(const std::string& title, const std::string& keys) {
        const Desktop::WindowId dialog = waitForWindow(title);
        desktop.xdotool(keys);
        waitFor("the dialog to close", [&] { return !desktop.isShown(dialog); });
    }

    /// The test's folder is the program's home. On the way to its full path the chooser would list
    /// the shared temporary folder, and GTK leaks the name of any entry that vanishes meanwhile.
    void pickFile(const std::string& title, const std::string& name) {
        const Desktop::WindowId chooser = waitForWindow(title);
        desktop.waitUntilStill();
        desktop.xdotool("key ctrl+l");
        // ctrl+l opens the field for a path, which has to be there before the typing starts.
        desktop.waitUntilStill();
        desktop.xdotool("type", "~/" + name);
        desktop.waitUntilStill();
        // The chooser takes no notice of Return while it is still looking the path up.
        waitFor("the chooser to close", [&] {
            desktop.xdotool("key Return");
            return eventually([&] { return !desktop.isShown(chooser); }, std::chrono::seconds(5));
        });
    }

    ofPixels savedResult(const std::string& name) {
        // Relies on a file getting its final name only once it is whole, as replaceFile sees to.
        waitFor(name, [&] { return std::filesystem::exists(folder / name); });
        return readWithPixbuf(folder / name);
    }

    void expectCleanExitAfter(const std::string& keys) {
        waitForWindow(mainTitle);
        desktop.xdotool(keys);
        // Waits for the end, so the error output checked next is complete.
        EXPECT_EQ(program.exitStatus(), 0);
        EXPECT_THAT(program.err(), testing::Not(HasSubstr("OpenGL error")));
    }

    TempFolder folder;
    Desktop desktop;
    /// Many who use a Wayland desktop export this back end for every program.
    Process program{{"HOME=" + folder.path(), "GDK_BACKEND=wayland", PROGRAM},
                    desktop.environment()};
    Desktop::WindowId window = 0;
    // The panel's list starts with these, and SetUp adds the others in the order of the output, so
    // that an index here is a row there.
    std::vector<std::string> effects{"none", "book", "three dots"};
};

TEST_F(Journey, OpenCutMarkTheSeamAndSave) {
    const ofPixels source = noiseImage(400, 600);
    const std::string path = writeWithPixbuf(source, folder / "long.png");
    const std::string original = readFile(path);
    desktop.xdotool(clickOn(openRow));
    pickFile("Open image to truncate", "long.png");
    waitForWindow(mainTitle);
    waitForColor({440, 0}, source.getColor(0, 0));

    drag({900, 650}, {760, 700}, "3");
    drag({500, 350}, {500, 320});
    drag({500, 420}, {520, 460});
    drag({600, 300}, {600, 295});
    choose("none");
    desktop.xdotool(clickOn(afterEffects(saveAfterEffects)));
    // Of 600 rows, 130 above the cut and 190 below it stay, with a seam of 50 between: 130 + 50 +
    // 190 = 370. Source rows 130 to 409 are gone.
    const auto expectKeptRows = [&source](const ofPixels& saved) {
        ASSERT_EQ(saved.getHeight(), 370);
        EXPECT_TRUE(sameRows(saved, 0, source, 0, 130));
        EXPECT_TRUE(sameRows(saved, 180, source, 410, 190));
    };
    const ofPixels plain = savedResult("long_truncated.png");
    expectKeptRows(plain);
    EXPECT_TRUE(rowsAre(plain, 130, 50, {0, 0, 0, 0}));

    choose("notch");
    // Turns "_truncated" into "-trunc 5%": the first character is replaced by a minus, four are
    // deleted from the end, and Left and Right cancel out. The blank in " 5%" is why it goes as
    // separate text.
    desktop.xdotool(
        clickOn(afterEffects(suffixAfterEffects)) +
            " key Home Delete minus End BackSpace BackSpace BackSpace BackSpace Left Right type",
        " 5%");
    desktop.xdotool(clickOn(afterEffects(saveAfterEffects)));
    const ofPixels notched = savedResult("long-trunc 5%.png");
    expectKeptRows(notched);
    // The seam begins with 10 rows of the source. At row 145 it is transparent near the left edge
    // but still shows the source in the middle.
    EXPECT_TRUE(sameRows(notched, 130, source, 130, 10));
    EXPECT_EQ(notched.getColor(20, 145).a, 0);
    EXPECT_EQ(notched.getColor(200, 145), source.getColor(200, 145));

    expectCleanExitAfter("key Escape");
    // Compared with == so that a failure does not print the bytes of two images.
    EXPECT_TRUE(readFile(path) == original);
}

TEST_F(Journey, WorkThroughAFolderThatHoldsABrokenFile) {
    std::vector<std::string> names;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        folder.write(name, "broken");
    }
    // The order of a directory's entries is unspecified, so it is read here first, and the broken
    // file is then put second in it. The program is expected to go through the folder in the same
    // order.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().stem());
    }
    const ofColor green{0, 200, 0};
    const ofColor blue{0, 0, 200};
    writeWithPixbuf(plainImage(100, 300, green), folder / names[0] + ".png");
    // A BMP under a .png name: loading has to go by the content.
    writeWithPixbuf(plainImage(100, 400, blue), folder / names[2] + ".png", "bmp");

    desktop.xdotool(clickOn(openBatchRow));
    dismiss(alertTitle, "key Return");
    pickFile("Open folder of images to truncate", "b.png");
    waitForWindow(mainTitle);
    waitForColor({640, 5}, green);

    // Both clicks go out in one run of xdotool, so the second follows the first without a wait for
    // the save.
    const std::string saveAndNext = moveTo({panelColumn, afterEffects(saveAfterEffects)}) +
                                    " mousedown 1 mouseup 1" +
                                    clickOn(afterEffects(nextAfterEffects));
    desktop.xdotool(saveAndNext);
    dismiss(alertTitle, "key Return");
    EXPECT_THAT(program.err(),
                HasSubstr("couldn't load image from \"" + folder / names[1] + ".png"));
    waitForWindow(mainTitle);
    waitForColor({640, 5}, blue);
    desktop.xdotool(saveAndNext);
    waitForColor({640, 0}, {107, 107, 107});

    EXPECT_TRUE(rowsAre(savedResult(names[0] + "_truncated.png"), 90, 50, green));
    EXPECT_TRUE(rowsAre(savedResult(names[2] + "_truncated.png"), 140, 100, blue));
    // Three sources and two results: the broken file gave none, and no hidden file stayed behind.
    EXPECT_EQ(folder.names().size(), 5U);
    expectCleanExitAfter("key alt+F4");
}

TEST_F(Journey, ADialogIsModalAndEscapeClosesOnlyTheDialog) {
    const Spot openButton{panelColumn, openRow};
    const ofColor released = desktop.colorAt(onScreen(openButton));
    desktop.xdotool(clickOn(openRow));
    const Desktop::WindowId chooser = waitForWindow("Open image to truncate");

    // With the chooser out of the way, the window behind it repaints but takes no clicks.
    desktop.xdotool("windowmove " + std::to_string(chooser) + " 1000 700");
    waitForColor({640, 300}, {107, 107, 107});
    choose("none");
    // Held down long enough to repeat.
    dismiss("Open image to truncate", "keydown Escape sleep 1 keyup Escape");

    // This would throw if the repeated Escape had reached the main window, where it ends the
    // program.
    waitForWindow(mainTitle);
    choose("three dots");
    // Once this later choice is reported, one made behind the chooser would have been too, so
    // looking for "none" is no longer too early.
    waitFor("the choice", [this] { return program.out().ends_with("three dots\n"); });
    EXPECT_THAT(program.out(), testing::Not(HasSubstr("\nnone\n")));
    waitForColor(openButton, released);

    desktop.xdotool("windowsize " + std::to_string(window) + " 1320 760");
    waitForColor({1310, 750}, {107, 107, 107});
    expectCleanExitAfter("key Escape");
}

TEST_F(Journey, KeysFollowTheLayoutAndAnAlertWrapsALongName) {
    writeWithPixbuf(noiseImage(40, 300), folder / "a.png");
    desktop.xdotool(clickOn(openRow));
    pickFile("Open image to truncate", "a.png");
    waitForWindow(mainTitle);
    ASSERT_EQ(
        Process({"setxkbmap", "-option", "caps:swapescape"}, desktop.environment()).exitStatus(),
        0);

    // Key codes name places: Escape, Caps Lock, Num Lock, and 7 (Home) and Delete on the keypad.
    const std::string escapePlace = " 09";
    const std::string capsLockPlace = " 66";
    const std::string numLock = " 77";
    const std::string padSeven = " 79";
    const std::string padDelete = " 91";
    // The key in Escape's place is now Caps Lock and must not end the program. Num Lock makes the
    // keypad's 7 type a digit at the end; without it the key is Home, and Delete then removes the
    // "_": "_truncated" becomes "truncated7".
    desktop.xdotool(clickOn(afterEffects(suffixAfterEffects)) + " key" + escapePlace + escapePlace +
                    " End" + numLock + padSeven + numLock + padSeven + padDelete);
    desktop.xdotool(clickOn(afterEffects(saveAfterEffects)));
    EXPECT_EQ(savedResult("atruncated7.png").getHeight(), 140);

    // With these the name has 1 + 10 + 250 + 4 = 265 characters, more than the usual limit of 255,
    // so the save fails and brings up the alert.
    desktop.xdotool(clickOn(afterEffects(suffixAfterEffects)) + " type --delay 1",
                    std::string(250, 'w'));
    desktop.xdotool(clickOn(afterEffects(saveAfterEffects)));
    EXPECT_LT(desktop.widthOf(waitForWindow(alertTitle)), desktop.widthOf(window));
    dismiss(alertTitle, "key Return");
    expectCleanExitAfter("key" + capsLockPlace);
}

TEST(Launch, WithoutADisplayOrAGlContextItSaysSoInOneLineAndFails) {
    const Desktop withoutGl({"-extension", "GLX"});
    for (const auto& environment :
         {std::vector<std::string>{"DISPLAY="}, withoutGl.environment()}) {
        Process program({PROGRAM}, environment);
        EXPECT_EQ(program.exitStatus(), 1);
        // The pattern has to match the whole output, so a second line would fail.
        EXPECT_THAT(program.err(),
                    testing::MatchesRegex("\\[ fatal \\] ofWindow: cannot [^\n]*\n"));
    }
}

} // namespace

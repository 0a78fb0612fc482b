/*
 * Tests work the application through clicks on its panel, while the two dialog functions defined
 * here answer at once and keep their texts in static lists. Helpers read or set the cut directly,
 * and the result is read back from the output buffer after an update.
 */
#include "tests/src/app/AppTest.h"

#include "kit/core/Files.h"
#include "kit/window/Dialogs.h"

#include <filesystem>

ofFileDialogResult ofSystemLoadDialog(const std::string& title) {
    AppTest::dialogTitles.push_back(title);
    return ofFileDialogResult(AppTest::fileToChoose);
}

void ofSystemAlertDialog(const std::string& text) {
    AppTest::alerts.push_back(text);
}

std::ostream& operator<<(std::ostream& stream, const Cut& cut) {
    return stream << "centre " << cut.centre << ", band " << cut.bandHalf << ", seam "
                  << cut.seamHalf;
}

void AppTest::SetUp() {
    // Stops here if the window could not be made, before an application is built on it. The static
    // lists outlive a test and so must be emptied.
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    dialogTitles.clear();
    alerts.clear();
    restart();
}

void AppTest::restart() {
    // The new application is constructed before the assignment destroys the old one; binding and
    // setup follow after that.
    app = std::make_unique<ofApp>();
    app->bindToEvents();
    app->setup();
}

void AppTest::restartWith(const std::vector<std::pair<std::string, std::string>>& dividers) {
    // Resolved before the temporary data folder is made, because the copy needs the earlier
    // location.
    const std::string shaders = ofToDataPath("shader");
    data = std::make_unique<TempDataFolder>();
    std::filesystem::copy(shaders, *data / "shader");
    for (const auto& [name, outline] : dividers) {
        data->write("divider/" + name, "<svg><path d='" + outline + "'/></svg>");
    }
    restart();
}

void AppTest::clickOn(const ofxUIWidget* widget) {
    click(centreOf(widget->getRect()));
}

void AppTest::choose(const ofxUIRadio* radio, const std::string& option) {
    const ofxUIToggle* last = nullptr;
    for (const auto& toggle : radio->getToggles()) {
        // The last option of that name wins if several share it.
        last = toggle->getName() == option ? toggle.get() : last;
    }
    ASSERT_NE(last, nullptr) << "no option " << option;
    clickOn(last);
}

void AppTest::open(const std::string& path) {
    fileToChoose = path;
    clickOn(app->openButton);
}

void AppTest::openBatch(const std::string& path) {
    fileToChoose = path;
    clickOn(app->openBatchButton);
}

std::string AppTest::show(const ofPixels& source, const std::string& name) {
    clickOn(app->nextButton);
    open(writeWithPixbuf(source, folder / name));
    EXPECT_TRUE(app->imageLoaded) << output.err();
    return folder / name;
}

Cut AppTest::cut() const {
    return {app->cutBand.centre, app->cutBand.halfHeight, app->seamBand.halfHeight};
}

void AppTest::setCut(Cut wanted) {
    app->cutBand = {wanted.centre, wanted.bandHalf};
    app->seamBand = {wanted.seamHalf};
    // Setting the bands directly bypasses the panel, so the output must be marked stale by hand.
    app->needsRender = true;
}

ofPixels AppTest::result() {
    app->update();
    return contentOf(*app->outputFbo);
}

testing::AssertionResult AppTest::keepsRowsOf(const ofPixels& source) {
    const auto [c, a, s] = cut();
    const int h = source.getHeight();
    const ofPixels pixels = result();
    // With height 300, centre 150, band half 100 and seam half 20, rows 0 to 49 stay, source row
    // 250 moves to row 90, and the 160 rows from 140 on are transparent.
    for (const testing::AssertionResult& part :
         {sameRows(pixels, 0, source, 0, c - a),
          sameRows(pixels, c - a + 2 * s, source, c + a, h - c - a),
          rowsAre(pixels, h - 2 * a + 2 * s, 2 * a - 2 * s, transparent)}) {
        if (!part) {
            return testing::AssertionFailure() << part.message() << " with " << cut();
        }
    }
    return testing::AssertionSuccess();
}

// The real application in a real window, worked through its panel. Only the dialogs are stand-ins.
#pragma once

#include "src/app/ofApp.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

constexpr ofColor transparent{0, 0, 0, 0};

struct Cut {
    int centre;
    int bandHalf;
    int seamHalf;

    bool operator==(const Cut&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Cut& cut);

class AppTest : public WindowTest {
public:
    /// What the next file dialog answers; empty cancels it.
    static inline std::string fileToChoose;
    static inline std::vector<std::string> dialogTitles;
    static inline std::vector<std::string> alerts;

protected:
    void SetUp() override;

    /// Starts afresh, with whatever the data folder now holds.
    void restart();

    /// The same, with the shipped shaders and these dividers, given as name and path data.
    void restartWith(const std::vector<std::pair<std::string, std::string>>& dividers);

    static void clickOn(const ofxUIWidget* widget);
    static void choose(const ofxUIRadio* radio, const std::string& option);
    void open(const std::string& path);
    void openBatch(const std::string& path);

    /// Writes the image, as a PNG whatever its name, and puts it on screen in place of the last
    /// one.
    std::string show(const ofPixels& source, const std::string& name = "long.png");

    Cut cut() const;
    void setCut(Cut wanted);

    /// The output buffer after the next update.
    ofPixels result();

    /// Whether the result has the source's rows around the seam strip, and nothing below them.
    testing::AssertionResult keepsRowsOf(const ofPixels& source);

    TempFolder folder;
    std::unique_ptr<TempDataFolder> data;
    std::unique_ptr<ofApp> app;
};

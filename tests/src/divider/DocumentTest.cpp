/*
 * Loads SVG files into a document and checks its paths, its size and the exact line printed for
 * each problem. Shapes parsed before an error are kept, and a further load adds to those already
 * there. The last test draws a document into an offscreen buffer and samples its colours, so it
 * needs a window, unlike the others.
 */
#include "src/divider/ofxSVG.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SvgDocument, EachKindOfBadFileGetsItsLineAndKeepsWhatCameBefore) {
    const TempFolder folder;
    const struct {
        std::string path;
        const char* reason;
        int paths;
    } cases[] = {
        {folder / "missing.svg", "svgtiny_LIBXML_ERROR", 0},
        {folder.path(), "svgtiny_LIBXML_ERROR", 0},
        {folder.write("page.svg", "<html/>"), "svgtiny_NOT_SVG", 0},
        {folder.write("half.svg", "<svg><line/>\n<path/></svg>"),
         "svgtiny_SVG_ERROR: line 2: path: missing d attribute", 1},
    };
    for (const auto& [path, reason, paths] : cases) {
        // A new capture for every case, so the comparison proves that exactly one line was
        // printed.
        const CapturedOutput output;
        ofxSVG document;
        document.load(path);
        EXPECT_EQ(output.err(),
                  "[ error ] ofxSVG: load(): couldn't parse \"" + path + "\": " + reason + "\n");
        EXPECT_EQ(document.getNumPath(), paths);
    }
    const CapturedOutput output;
    // An empty path is refused before parsing and has its own message.
    ofxSVG().load("");
    EXPECT_EQ(output.err(), "[ error ] ofxSVG: load(): path does not exist: \"\"\n");
}

TEST(SvgDocument, LoadingAppendsPathShapesAndWarnsOfText) {
    const TempDataFolder data;
    data.write("a.svg", "<svg width='30' height='20'><text>t</text><line/></svg>");
    const CapturedOutput output;
    ofxSVG document;
    document.load("a.svg");
    // Read before the second load, which meets the same text element again.
    EXPECT_EQ(output.out(), "[warning] ofxSVG: setupDiagram(): text: not implemented yet\n");
    document.load("a.svg");
    EXPECT_EQ(document.getNumPath(), 2);
    EXPECT_EQ(document.width, 30);
    EXPECT_EQ(document.height, 20);
}

using SvgDocumentDrawing = WindowTest;

// The two nested squares run in the same direction, so the inner one is filled and not a hole; an
// even-odd rule would leave pixel (4, 4) black. The third square shows that relative commands
// start from their own move.
TEST_F(SvgDocumentDrawing, DrawsEverySubPathWithItsFillAndStroke) {
    const TempFolder folder;
    ofxSVG document;
    document.load(folder.write("a.svg",
                               "<svg><path fill='red' d='M0 0H9V9H0Z M2 2H7V7H2Z M20 0h9v9h-9z'/>"
                               "<path fill='none' stroke='blue' stroke-width='2' "
                               "d='M0 20H20V40H0Z'/></svg>"));
    ofFbo canvas;
    // Without multisampling the sampled colours are exact.
    canvas.allocate(40, 40, GL_RGB, 0);
    canvas.begin();
    document.draw();
    canvas.end();
    const ofPixels pixels = contentOf(canvas);
    EXPECT_EQ(pixels.getColor(4, 4), (ofColor{255, 0, 0}));
    EXPECT_EQ(pixels.getColor(24, 4), (ofColor{255, 0, 0}));
    // A stroke of width 2 along y = 20 covers rows 19 and 20. Row 30 lies inside the outline and
    // stays black for lack of a fill.
    EXPECT_EQ(pixels.getColor(10, 19), (ofColor{0, 0, 255}));
    EXPECT_EQ(pixels.getColor(10, 30), (ofColor{0, 0, 0}));
}

} // namespace

/*
 * Follows a divider outline from SVG text to the point lists used for drawing. Loading takes the
 * last shape of the file, measures it, moves its centre to the origin, marks its left and right
 * ends and splits it there into two edges. Scale and stretch then append fitted copies of a chosen
 * list and leave the loaded points alone. The tests print the lists as short text, so a single
 * string comparison covers kinds, coordinates, marks and order.
 */
#include "src/divider/SvgToPath.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Measures 100 by 25 with its centre at (50, 12.5). The pairs after the first are implied lines.
constexpr const char* ribbon = "M0 0 0 20 50 25 100 20 100 0 50 5Z";

/// For instance "M50,-2> L0,7": kind, coordinates, and '<' or '>' for the left or the right end.
std::string describe(const SVGpoint& step) {
    std::ostringstream text;
    // The kind serves as an index, so the letters must stay in the order of the codes 0 to 3.
    text << "MZLC"[step.kind];
    for (int i = 0; i < step.numCoords; ++i) {
        text << (i > 0 ? "," : "") << step.coords[i];
    }
    return text.str() + (step.leftEnd ? "<" : "") + (step.rightEnd ? ">" : "");
}

// Takes lists of points as well as lists of pointers to them, such as a FittedList. The pointers
// must not be null.
template <typename Step>
std::string describe(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& step : steps) {
        text += text.empty() ? "" : " ";
        if constexpr (std::is_same_v<Step, SVGpoint>) {
            text += describe(step);
        } else {
            text += describe(*step);
        }
    }
    return text;
}

class Divider : public testing::Test {
protected:
    /// The outline is the last of two shapes.
    void load(const std::string& data) {
        // The circle comes first and is much larger than any outline, so it would spoil the
        // measurements if it were used.
        divider.load(folder.write("a.svg", "<svg><circle r='900'/><path d='" + data + "'/></svg>"));
    }

    TempFolder folder;
    CapturedOutput output;
    SvgToPath divider;
};

TEST_F(Divider, TheOutlineIsMeasuredMarkedAndCentredUpToItsFirstClose) {
    // What follows the first close would stretch the box to 600 if it were counted.
    load(std::string(ribbon) + "M500 500 600 600");
    EXPECT_EQ(describe(divider.points),
              "M-50,-12.5< L-50,7.5< L0,12.5 L50,7.5> L50,-12.5> L0,-7.5");
    // These are the starting moves for the two edges: the upper one begins at the right end, the
    // lower one at the left.
    EXPECT_EQ(describe(divider.extraPoints), "M50,-12.5> M-50,7.5<");
    EXPECT_THAT(
        (std::array{divider.minX, divider.minY, divider.maxX, divider.maxY, divider.shapeWidth,
                    divider.shapeHeight, divider.halfWidth, divider.halfHeight}),
        testing::ElementsAre(0, 0, 100, 25, 100, 25, 50, 12.5));

    // Control points widen the box but are no ends.
    load("M0 0C-20 0 40 30 20 10");
    EXPECT_EQ(describe(divider.points), "M-10,-15< C10,-5,-30,-15,30,15>");

    // Loading replaces the previous outline, even with an empty one.
    load("");
    EXPECT_TRUE(divider.points.empty() && divider.extraPoints.empty());
    EXPECT_EQ(divider.shapeWidth, 0);
}

// The split follows the drawing order and not the height: topPoints takes the run from the right
// end back to the left. Each edge opens with a move to its first point, and that is why the point
// appears twice. In the ribbon the final move to (-50, -12.5) is the outline's own first step.
TEST_F(Divider, TheOutlineIsSplitIntoItsUpperAndLowerEdge) {
    const struct {
        const char* data;
        const char* top;
        const char* bottom;
    } cases[] = {
        {ribbon, "M50,-12.5> L50,-12.5> L0,-7.5 M-50,-12.5<",
         "M-50,7.5< L-50,7.5< L0,12.5 L50,7.5>"},
        {"M0 0 0 20 50 25 100 20 100 0 50 5 0 0Z",
         "M50,-12.5> L50,-12.5> L0,-7.5 L-50,-12.5< M-50,-12.5<",
         "M-50,-12.5< L-50,-12.5< L-50,7.5< L0,12.5 L50,7.5>"},
        {"M50 25 100 20 100 0 50 5 0 0 0 20Z", "M50,-12.5> L50,-12.5> L0,-7.5 L-50,-12.5<",
         "M-50,7.5< L-50,7.5< L50,7.5>"},
        {"M0 10 50 20 100 10 50 0Z", "M50,0> L50,0> L0,-10 M-50,0<", "M0,10 L0,10 L50,0>"},
        {"M50 0 0 10 50 20 100 10Z", "M50,0> L50,0> M0,-10 L-50,0<",
         "M-50,0< L-50,0< L0,10 L50,0>"},
        {"M0 20 0 0 50 5 100 0 100 20 50 25Z", "M50,7.5> L50,7.5> L0,12.5 M-50,7.5<",
         "M-50,-12.5< L-50,-12.5< L0,-7.5 L50,-12.5>"},
        {"M0 0Z", "M0,0< M0,0<", ""},
        {"M0 0 0 20Z", "M0,-10< L0,10< M0,-10<", "M0,10< L0,10< L0,10<"},
        {"", "", ""},
    };
    for (const auto& [data, top, bottom] : cases) {
        load(data);
        EXPECT_EQ(describe(divider.topPoints), top) << data;
        EXPECT_EQ(describe(divider.bottomPoints), bottom) << data;
    }
}

// The generator has its default seed, so every run sees the same outlines. Size alone is no reason
// to drop one: the torn line has 4999 points but always moves to the right and never crosses
// itself. The others cross or overlap themselves over and over.
TEST_F(Divider, AnOutlineTooTangledToFillIsReportedAndDroppedButALongTornOneIsKept) {
    std::minstd_rand random;
    // From 1 to 998, so no random point can become an end; those stay at 0 and 1000.
    const auto anyX = [&random] { return 1 + random() % 998; };
    const auto anyY = [&random] { return random() % 40; };
    std::ostringstream torn;
    std::ostringstream scribble;
    std::ostringstream toAndFro;
    for (int i = 1; i < 5000; ++i) {
        torn << 'L' << i / 5.0 << ' ' << anyY();
        scribble << 'L' << anyX() << ' ' << anyY();
        toAndFro << 'H' << anyX();
    }
    std::ostringstream loops;
    for (int i = 0; i < 3 * 400; ++i) {
        // Every third pair starts a curve, which makes 400 curves of three pairs each.
        loops << (i % 3 == 0 ? 'C' : ' ') << anyX() << ' ' << anyY();
    }
    const struct {
        std::string lower, upper;
        bool kept;
    } cases[] = {
        {torn.str(), "", true},      {scribble.str(), "", false}, {"", scribble.str(), false},
        {toAndFro.str(), "", false}, {loops.str(), "", false},
    };
    for (const auto& [lower, upper, kept] : cases) {
        SCOPED_TRACE(lower.substr(0, 20) + "|" + upper.substr(0, 20));
        output.clear();
        // The lower text is inserted between (0, 40) and (1000, 40), the upper one after (1000,
        // 0), so both edges are tried.
        load(std::string("M0 0V40").append(lower).append("L1000 40V0").append(upper));
        EXPECT_EQ(divider.topPoints.empty() && divider.bottomPoints.empty(), !kept);
        EXPECT_EQ(output.err(), kept ? ""
                                     : "[ error ] ofxSVG: load(): couldn't use \"" +
                                           folder / "a.svg" +
                                           "\": its outline is too tangled to fill\n");
    }
}

TEST_F(Divider, AnUnknownCommandCodeIsReportedAndSkipped) {
    svgtiny_shape shape;
    // A move to (0, 0), the unknown code 5 and a line to (4, 6). Just the code itself is skipped,
    // so the line after it is still read. The box is 4 by 6, and its centre (2, 3) is subtracted.
    shape.path = {0, 0, 0, 5, 2, 4, 6};
    ofPath path;
    divider.setupShape(&shape, path);
    EXPECT_EQ(output.err(), "[ error ] ofxSVG: setupShape(): SVG parse error\n");
    EXPECT_EQ(describe(divider.points), "M-2,-3< L2,3>");
}

TEST_F(Divider, IsNamedAfterItsFileEvenWhenThatCannotBeRead) {
    for (const auto& [file, name] : {std::pair{"wave.svg", "wave"},
                                     {"a.b.svg", "a.b"},
                                     {"wavesvg", "wavesvg"},
                                     {".svg", ""}}) {
        output.clear();
        // The dot in the folder name must not be taken for the start of the ending.
        const std::string path = folder / "x.y/" + file;
        divider.load(path);
        EXPECT_EQ(divider.name, name);
        EXPECT_EQ(output.out(), "filepath: " + path + " / name: " + name + "\n");
    }
}

// Scale multiplies x and y independently: 200 by 50 doubles the ribbon both ways. Stretch moves
// the ends to half the width and keeps the x of everything between, control points included. It
// leaves the height alone if it fits and shrinks it otherwise: 10 / 25 = 0.4 turns 7.5 into 3 and
// 12.5 into 5. A width or height of 0 gives no points.
TEST_F(Divider, IsFittedByScalingOrByPullingOutItsEnds) {
    const auto scale = &SvgToPath::scale;
    const auto stretch = &SvgToPath::stretch;
    const struct {
        const char* data;
        decltype(scale) fit;
        float w, h;
        PathSelection selection;
        const char* expected;
    } cases[] = {
        {ribbon, scale, 200, 50, PATH_TOP, "M100,-25> L100,-25> L0,-15 M-100,-25<"},
        {ribbon, stretch, 200, 40, PATH_TOP, "M100,-12.5> L100,-12.5> L0,-7.5 M-100,-12.5<"},
        {ribbon, stretch, 200, 10, PATH_BOTTOM, "M-100,3< L-100,3< L0,5 L100,3>"},
        {ribbon, stretch, 80, 40, PATH_TOP, "M40,-12.5> L40,-12.5> L0,-7.5 M-40,-12.5<"},
        {ribbon, stretch, 80, 10, PATH_TOP, "M40,-5> L40,-5> L0,-3 M-40,-5<"},
        {ribbon, stretch, 200, 0, PATH_TOP, ""},
        {ribbon, scale, 0, 40, PATH_TOP, ""},
        {"M0 0C5 0 15 20 20 20", stretch, 100, 10, PATH_ALL, "M-50,-5< C50,5,-5,-5,5,5>"},
        {"M0 0C5 0 15 20 20 20", scale, 100, 10, PATH_ALL, "M-50,-5< C50,5,-25,-5,25,5>"},
        // Without width or height there is nothing to divide by.
        {"M0 0V20", scale, 100, 40, PATH_ALL, "M0,-20< L0,20<"},
        {"M0 0H20", scale, 100, 40, PATH_ALL, "M-50,0< L50,0>"},
        {"M0 0H20", stretch, 10, 40, PATH_ALL, ""},
    };
    for (const auto& c : cases) {
        load(c.data);
        const std::string before = describe(divider.points);
        // The list already holds one element, so a fit that cleared it instead of appending would
        // lose its first step in the comparison.
        FittedList list(1);
        (divider.*c.fit)(c.w, c.h, list, c.selection);
        EXPECT_EQ(describe(FittedList(list.begin() + 1, list.end())), c.expected)
            << c.data << " into " << c.w << " x " << c.h;
        // Fitting must work on copies, since the same outline is fitted again for other sizes.
        EXPECT_EQ(describe(divider.points), before);
    }
}

} // namespace

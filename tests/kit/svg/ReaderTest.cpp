/*
 * Checks the SVG reader from text to shapes: path data, basic shapes, transforms, sizes, styles,
 * and the errors for faulty or oversized input. Tests build a document with `document` and `path`
 * and hand it to `Parsed`, which runs the reader in its constructor and keeps the result code.
 * Geometry is compared as a flat list of floats in which a command code is followed by its
 * coordinates. `onlyPath` fetches that list from a document with a single shape, and `expectPaths`
 * compares many of them.
 */
#include "kit/svg/Reader.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

using testing::FloatNear;
using testing::Pointwise;

namespace {

// Codes that stand between the coordinates in a path's list: M and L are followed by one point, C
// by three, Z by none.
constexpr float M = 0;
constexpr float Z = 1;
constexpr float L = 2;
constexpr float C = 3;
/// The handle of a quarter circle of radius 10.
constexpr float k = 5.52285F;

// The diagram is the base class, so it is fully constructed before the initialiser of `code` hands
// `this` to the parser to be filled.
struct Parsed : svgtiny_diagram {
    explicit Parsed(const std::string& text)
        : code(svgtiny_parse(this, text.c_str(), text.size(), "test.svg", 0, 0)) {}

    svgtiny_code code;
};

std::string document(const std::string& body, const std::string& rootAttributes = "") {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + rootAttributes + ">" + body + "</svg>";
}

std::string path(const std::string& data) {
    return "<path d='" + data + "'/>";
}

std::vector<float> onlyPath(const std::string& text) {
    const Parsed parsed(text);
    EXPECT_EQ(parsed.code, svgtiny_OK) << parsed.error_message;
    EXPECT_EQ(parsed.shapes.size(), 1U);
    // A failed EXPECT does not stop the test, so a document without shapes must not reach
    // `shapes[0]`. A shape that has no path, such as a text, makes `value` throw.
    return parsed.shapes.empty() ? std::vector<float>{} : parsed.shapes[0].path.value();
}

struct Drawing {
    std::string body;
    std::vector<float> expected;
};

void expectPaths(const std::vector<Drawing>& drawings) {
    for (const auto& [body, expected] : drawings) {
        // `Pointwise` also demands equal lengths, so a missing or additional command fails as
        // well. The tolerance leaves room for float rounding in arcs and transforms.
        EXPECT_THAT(onlyPath(document(body)), Pointwise(FloatNear(1e-3F), expected)) << body;
    }
}

TEST(SvgReader, ReadsTheWholePathGrammar) {
    // Output is absolute and uses just four commands. After a Z the pen is back at the start of
    // the subpath, so `l1 1` from (1, 2) ends at (2, 3). A quadratic curve becomes a cubic one
    // with handles two thirds of the way to its control point: (3, 3) between (0, 0) and (6, 0)
    // gives (2, 2) and (4, 2). An arc becomes one cubic curve for each quarter, and its two flags
    // may be written without a separator, as in `00-10`.
    expectPaths({
        {path(""), {}},
        {path("M1 2L3 4H5V6Z"), {M, 1, 2, L, 3, 4, L, 5, 4, L, 5, 6, Z}},
        {path("m1,2 3,4 h-1 1v2z l1 1"), {M, 1, 2, L, 4, 6, L, 3, 6, L, 4, 6, L, 4, 8, Z, L, 2, 3}},
        {path("M.5.5-1e-1+2E1 3.,4"), {M, .5, .5, L, -.1F, 20, L, 3, 4}},
        {path("M0 0C1 1 2 1 3 0s2-1 3 0"), {M, 0, 0, C, 1, 1, 2, 1, 3, 0, C, 4, -1, 5, -1, 6, 0}},
        {path("M0 0Q3 3 6 0t6 0"), {M, 0, 0, C, 2, 2, 4, 2, 6, 0, C, 8, -2, 10, -2, 12, 0}},
        // After a curve of the other kind there is no control point to mirror.
        {path("M0 0q3 3 6 0S7 1 8 0"), {M, 0, 0, C, 2, 2, 4, 2, 6, 0, C, 6, 0, 7, 1, 8, 0}},
        {path("M10 0A10 10 0 0 1 0 10"), {M, 10, 0, C, 10, k, k, 10, 0, 10}},
        {path("M10 0a10 10 0 00-10 10"), {M, 10, 0, C, 10 - k, 0, 0, 10 - k, 0, 10}},
        {path("M10 0A10 10 0 1 0 0 10"), {M,   10,  0,  C,   10, -k, k,   -10, 0,  -10, C, -k,
                                          -10, -10, -k, -10, 0,  C,  -10, k,   -k, 10,  0, 10}},
        {path("M10 0A20 10 90 0 1 0 20"), {M, 10, 0, C, 10, 2 * k, k, 20, 0, 20}},
        // Radii that are too small grow until they reach; a radius of 0 makes a line.
        {path("M-10 0A1 1 0 0 1 10 0"),
         {M, -10, 0, C, -10, -k, -k, -10, 0, -10, C, k, -10, 10, -k, 10, 0}},
        {path("M0 0A0 5 0 0 1 3 4"), {M, 0, 0, L, 3, 4}},
    });
}

TEST(SvgReader, TurnsTheBasicShapesIntoPaths) {
    // Lengths are converted at 96 pixels to the inch, so 3pt is 3 * 96 / 72 = 4. A polygon is
    // closed with Z, a polyline is not.
    expectPaths({
        {"<rect x='1' y='2' width='3' height='4'/>", {M, 1, 2, L, 4, 2, L, 4, 6, L, 1, 6, Z}},
        {"<line x1='1' y1='2' x2='1in' y2='3pt'/>", {M, 1, 2, L, 96, 4}},
        {"<polyline points='1,2 3,4'/>", {M, 1, 2, L, 3, 4}},
        {"<polygon points='1 2,3 4 5-6'/>", {M, 1, 2, L, 3, 4, L, 5, -6, Z}},
    });
    // The curved shapes are compared with a path of arcs that should give the same list, including
    // the starting point and the direction. They therefore rely on arcs in path data being read
    // correctly. The last rectangle sets only `ry`, which must serve for both radii.
    const struct {
        const char* shape;
        const char* sameAs;
    } curved[] = {
        {"<circle cx='1' r='2'/>", "M3 0A2 2 0 0 1 1 2 2 2 0 0 1-1 0 2 2 0 0 1 1-2 2 2 0 0 1 3 0Z"},
        {"<ellipse rx='3' ry='2'/>",
         "M3 0A3 2 0 0 1 0 2 3 2 0 0 1-3 0 3 2 0 0 1 0-2 3 2 0 0 1 3 0Z"},
        {"<rect width='9' height='6' ry='1'/>",
         "M1 0H8a1 1 0 0 1 1 1V5a1 1 0 0 1-1 1H1a1 1 0 0 1-1-1V1a1 1 0 0 1 1-1Z"},
    };
    for (const auto& [shape, sameAs] : curved) {
        expectPaths({{shape, onlyPath(document(path(sameAs)))}});
    }
}

// The path's own transform is applied before that of its group, and within a list the last entry
// goes first. For (1, 2), scale(2,3) gives (2, 6) and translate(10) then (12, 6). In the second
// case translate comes first: (11, 3), then doubled to (22, 6).
TEST(SvgReader, AppliesNestedTransformsInnermostFirst) {
    // Without `inner` the path gets an empty transform attribute, which must change nothing.
    const auto under = [](const std::string& outer, const std::string& inner = "") {
        return "<g transform='" + outer + "'><path transform='" + inner + "' d='M1 2'/></g>";
    };
    expectPaths({
        {under("translate(10)", "scale(2,3)"), {M, 12, 6}},
        {under("scale(2), translate(10 1)"), {M, 22, 6}},
        {under("rotate(90)"), {M, -2, 1}},
        {under("rotate(180 1 1)"), {M, 1, 0}},
        {under("skewY(45)", "skewX(45)"), {M, 3, 5}},
        {under("matrix(1 2 3 4 5 6)"), {M, 12, 16}},
        {"<svg x='5' width='20' height='20' viewBox='0 0 10 10'>" + path("M1 2") + "</svg>",
         {M, 7, 4}},
    });
}

// The scale is normally the smaller of the two ratios, and the rest is split evenly. For 80 x 20
// and a box of 40 x 20 it is 1, which leaves 40 in width, so x = 10 moves to 30. With `slice` the
// larger ratio, 2, is used: the drawing is 40 high, and YMax aligns its bottom, so y = 20 - 20 =
// 0. If just the width is given, the height follows from the box.
TEST(SvgReader, FitsTheViewBoxIntoTheDocumentsSize) {
    const struct {
        const char* root;
        int width, height;
        float x, y;
    } cases[] = {
        {"width='200' height='100px'", 200, 100, 10, 10},
        {"viewBox='5 5 40 20'", 40, 20, 5, 5},
        {"width='100%' height='100%' viewBox='0 0 40 20'", 40, 20, 10, 10},
        {"width='25.4mm' height='1.27cm' viewBox='0 0 48 24'", 96, 48, 20, 20},
        {"width='80' viewBox='0 0 40 20'", 80, 40, 20, 20},
        {"width='80' height='20' viewBox='0 0 40 20'", 80, 20, 30, 10},
        {"width='80' height='20' viewBox='0 0 40 20' preserveAspectRatio='none'", 80, 20, 20, 10},
        {"width='80' height='20' viewBox='0 0 40 20' preserveAspectRatio='xMinYMax slice'", 80, 20,
         20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        const std::string text = document(path("M10 10"), c.root);
        EXPECT_EQ(Parsed(text).width, c.width);
        EXPECT_EQ(Parsed(text).height, c.height);
        EXPECT_THAT(onlyPath(text), Pointwise(FloatNear(1e-3F), {M, c.x, c.y}));
    }
}

// 0x1000000, one above the largest colour, stands for none. Stroke widths are scaled and rounded
// but do not fall below 1: 2 * 1.4 = 2.8 gives 3, and 0.1 * 1.4 gives 1. The first path shows the
// defaults: black fill, no stroke, width 1.
TEST(SvgReader, StylesAreInheritedAndTheStyleAttributeWins) {
    const Parsed parsed(
        document("<path d=''/>"
                 "<g fill='#f80' stroke='Blue' stroke-width='2' transform='scale(1.4)'>"
                 "<path d=''/>"
                 "<path d='' fill='red' style='fill : none; stroke:rgb(1,2,100%)'/>"
                 "<path d='' style='stroke-width:.1px;fill:#102030;fill-opacity:1'/>"
                 "</g>"));
    std::vector<std::tuple<svgtiny_colour, svgtiny_colour, int>> styles;
    for (const svgtiny_shape& shape : parsed.shapes) {
        styles.emplace_back(shape.fill, shape.stroke, shape.stroke_width);
    }
    EXPECT_EQ(styles, (decltype(styles){{0, 0x1000000, 1},
                                        {0xFF8800, 0x0000FF, 3},
                                        {0x1000000, 0x0102FF, 3},
                                        {0x102030, 0x0000FF, 1}}));
}

// Several of these parts would be errors if they were read: the paths in `defs` and in the
// editor's namespace have no `d`, and `e:transform` is no valid transform. The namespace of the
// root is itself given through an entity, which has to be resolved for the document to count as
// SVG.
TEST(SvgReader, PassesOverAllThatAnEditorAddsButDoesNotShow) {
    const Parsed parsed(
        "<?xml version='1.0'?><!-- made by hand -->"
        "<!DOCTYPE svg [<!ENTITY ns 'http://www.w3.org/2000/svg'>"
        "<!ATTLIST svg xmlns:xlink CDATA #FIXED 'http://www.w3.org/1999/xlink'>]>"
        "<svg xmlns='&ns;' xmlns:e='urn:editor'><metadata><e:work/></metadata>"
        "<text x='3' y='4'>a<tspan>b</tspan></text><g e:transform='junk'><path d='M1 2'/></g>"
        "<defs><path/></defs><clipPath><g><rect width='1' height='1'/></g></clipPath>"
        "<e:path/><g style='display:none'><circle r='1'/></g></svg>");
    ASSERT_EQ(parsed.code, svgtiny_OK) << parsed.error_message;
    ASSERT_EQ(parsed.shapes.size(), 2U);
    EXPECT_EQ(parsed.shapes[0].text, "ab");
    EXPECT_EQ(parsed.shapes[0].text_y, 4);
    EXPECT_FALSE(parsed.shapes[0].path);
    EXPECT_EQ(parsed.shapes[1].path, (std::vector<float>{M, 1, 2}));
}

TEST(SvgReader, CornersDrawnAtTheSameXComeOutExactlyEqual) {
    // Each path returns to the x it started from, apart from rounding: 0.1 + 0.2 - 0.3 is not
    // exactly 0, and a quarter turn is not exact either. The third ends 0.003 off in a drawing 200
    // wide, which still counts as the same.
    for (const std::string& body : {
             path("M0 0l.1 1 .2 1-.3 1"),
             path("M0 0l33.333333 1 66.666666 1-100 1"),
             path("M0 0 200 1 60 0h-60.003"),
             std::string("<path transform='rotate(90)' d='M0 0 50 5 70 5 100 0'/>"),
         }) {
        const std::vector<float> steps = onlyPath(document(body));
        // A command and its point take three floats, so 1 is the x of the first point and 10 that
        // of the fourth.
        EXPECT_EQ(steps.at(1), steps.at(10)) << body;
    }
    // The counterpart: 0.02 in a drawing 100 wide is a real distance and must survive.
    const std::vector<float> apart = onlyPath(document(path("M0 0 100 1 .02 2")));
    EXPECT_NE(apart.at(1), apart.at(7));
}

TEST(SvgReader, AFaultyElementIsNamedWithItsLineAndEndsTheReading) {
    const std::pair<std::string, const char*> cases[] = {
        {"<path/>", "path: missing d attribute"},
        {"<circle/>", "circle: r missing or negative"},
        {"<ellipse rx='1' ry='-1'/>", "ellipse: rx or ry missing or negative"},
        {"<polygon/>", "polyline/polygon: missing points attribute"},
        {"<polygon points='1 2 3'/>", "polyline/polygon: malformed points attribute"},
        {path("L1 1"), "path: malformed d attribute"},
        {path("M0 0L1"), "path: malformed d attribute"},
        {path("M0 0z 1 1"), "path: malformed d attribute"},
        {path("M0 0Lnan inf"), "path: malformed d attribute"},
        {"<g transform='scale(1 2 3)'/>", "transform: malformed list"},
        {path("M0 0L1e39 0"), "coordinate out of range"},
        {path("M0 0A1e999 1 0 0 0 5 5"), "coordinate out of range"},
        {"<path transform='scale(1e25)' d='M1e25 0'/>", "coordinate out of range"},
    };
    for (const auto& [element, message] : cases) {
        SCOPED_TRACE(element);
        const Parsed parsed(document(path("M0 0") + "\n\n" + element + path("M1 1")));
        EXPECT_EQ(parsed.code, svgtiny_SVG_ERROR);
        EXPECT_EQ(parsed.error_message, message);
        EXPECT_EQ(parsed.error_line, 3);
        EXPECT_EQ(parsed.shapes.size(), 1U);
    }
}

TEST(SvgReader, BrokenAndHostileTextsGiveAnErrorAndNoShapes) {
    // Each entity refers ten times to the one before. `a` has 10 characters, `b` 100, and `p`, the
    // sixteenth, would expand to 10^16.
    std::string bomb = "<!DOCTYPE svg [<!ENTITY a 'aaaaaaaaaa'>";
    for (char name = 'b'; name <= 'p'; ++name) {
        const std::string earlier = {'&', static_cast<char>(name - 1), ';'};
        bomb.append("<!ENTITY ").append(1, name).append(" '");
        for (int i = 0; i < 10; ++i) {
            bomb += earlier;
        }
        bomb += "'>";
    }
    std::string opening;
    std::string closing;
    std::string references;
    // Used for nesting 200'000 groups deep and for as many references, each of which expands to
    // four lines.
    for (int i = 0; i < 200'000; ++i) {
        opening += "<g>";
        closing += "</g>";
        references += "&e;";
    }
    // Declares `attributes` optional attributes for `g`. The default of the first one holds a
    // quote and a '>', which do not end the declaration because they are inside quotes.
    const auto declaring = [](int attributes) {
        std::string list = "<!DOCTYPE svg [<!ATTLIST g a CDATA '\">'";
        for (int i = 0; i < attributes; ++i) {
            list += " a" + std::to_string(i) + " CDATA #IMPLIED";
        }
        return list + ">]>";
    };
    // Some inputs are small but grow when defaults are applied: a style of 500'000 characters on
    // 200'000 groups would be 10^11 characters, and 500 declared attributes mean 10^8
    // combinations. Others are large in themselves, such as 5'000'000 spaces in one path. The zero
    // byte reaches the parser because `Parsed` passes the length of the string.
    const std::pair<std::string, svgtiny_code> cases[] = {
        {"", svgtiny_LIBXML_ERROR},
        {"<svg>" + path("M0 0"), svgtiny_LIBXML_ERROR},
        {"<svg>" + path("M0 0") + '\0' + "</svg>", svgtiny_LIBXML_ERROR},
        {"<html>" + path("M0 0") + "</html>", svgtiny_NOT_SVG},
        {bomb + "]>" + document("<text>&p;</text>"), svgtiny_LIBXML_ERROR},
        {"<!DOCTYPE svg [<!ENTITY e '<line/><line/><line/><line/>'>]>" + document(references),
         svgtiny_LIBXML_ERROR},
        {document(path("M0 0" + std::string(5'000'000, ' '))), svgtiny_SVG_ERROR},
        {"<!DOCTYPE svg [<!ATTLIST g style CDATA '" + std::string(500'000, ';') + "'>]>" +
             document(opening + closing),
         svgtiny_LIBXML_ERROR},
        {declaring(90'000) + document(path("M0 0")), svgtiny_LIBXML_ERROR},
        {declaring(500) + document(opening + closing), svgtiny_LIBXML_ERROR},
        {document(path("M0 0" + std::string(100'000, 'z'))), svgtiny_SVG_ERROR},
        {document(opening + path("M0 0") + closing), svgtiny_SVG_ERROR},
    };
    for (const auto& [text, code] : cases) {
        const Parsed parsed(text);
        EXPECT_EQ(parsed.code, code) << text.substr(0, 60);
        // Shapes read before the error must be gone too, unlike after a single faulty element.
        EXPECT_TRUE(parsed.shapes.empty()) << text.substr(0, 60);
    }
}

TEST(SvgReader, NeverOpensAnExternalEntityOrDtd) {
    // Both files exist and would leave a trace if they were opened: the DTD would scale the point
    // to (7, 14), and the entity would add a path.
    const TempFolder folder;
    const std::string shape = folder.write("shape.xml", path("M9 9"));
    const std::string dtd = folder.write("rules.dtd", "<!ATTLIST path transform CDATA 'scale(7)'>");
    EXPECT_EQ(onlyPath("<!DOCTYPE svg SYSTEM '" + dtd + "'>" + document(path("M1 2"))),
              (std::vector<float>{M, 1, 2}));
    const Parsed parsed("<!DOCTYPE svg [<!ENTITY e SYSTEM '" + shape + "'>]>" + document("&e;"));
    EXPECT_TRUE(parsed.shapes.empty());
}

} // namespace

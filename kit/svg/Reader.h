// The SVG reader: turns the text of a drawing into shapes made of moves, lines and cubic curves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum svgtiny_code : int {
    svgtiny_OK = 0,
    svgtiny_OUT_OF_MEMORY = 1,
    /// The text is not well-formed XML.
    svgtiny_LIBXML_ERROR = 2,
    svgtiny_NOT_SVG = 3,
    /// The diagram tells what is wrong and where, and keeps the shapes that came before it.
    svgtiny_SVG_ERROR = 4,
};

/// In a path each code, stored as a float, is followed by its coordinates.
enum svgtiny_command : int {
    svgtiny_PATH_MOVE = 0,   ///< x, y
    svgtiny_PATH_CLOSE = 1,  ///< none
    svgtiny_PATH_LINE = 2,   ///< x, y
    svgtiny_PATH_BEZIER = 3, ///< x1, y1, x2, y2, x, y
};

/// 0xRRGGBB, or svgtiny_TRANSPARENT for no paint.
using svgtiny_colour = std::uint32_t;
constexpr svgtiny_colour svgtiny_TRANSPARENT = 0x1000000;

/// Coordinates are the document's, after all transforms. End points that a path places at the same
/// x, by whatever arithmetic, have exactly the same x.
struct svgtiny_shape {
    std::optional<std::vector<float>> path;
    std::optional<std::string> text;
    float text_x = 0;
    float text_y = 0;
    svgtiny_colour fill = svgtiny_TRANSPARENT;
    svgtiny_colour stroke = svgtiny_TRANSPARENT;
    int stroke_width = 0;
};

struct svgtiny_diagram {
    int width = 0;
    int height = 0;
    std::vector<svgtiny_shape> shapes;
    std::uint16_t error_line = 0;
    std::string error_message;
};

std::unique_ptr<svgtiny_diagram> svgtiny_create();

/// Reads `text` up to its first zero byte or its `size`, whichever comes first. Nothing that the
/// document refers to is ever opened, so its `url` plays no part. The viewport is what a size in
/// per cent refers to; 0 leaves that to the viewBox.
svgtiny_code svgtiny_parse(svgtiny_diagram* diagram, const char* text, std::size_t size,
                           const char* url, int viewportWidth, int viewportHeight);

void svgtiny_free(std::unique_ptr<svgtiny_diagram> diagram);

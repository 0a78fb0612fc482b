/*
 * Lays out one line with Pango, answers caret and width questions from that layout, and draws it
 * through a texture painted by Cairo. setText() stores the same validated text in the state and
 * the layout, so byte positions agree between the two, and marks the texture stale. drawPart()
 * rasterises again only when the text, the left column or the width differs from what the texture
 * holds. The glyphs are white and take their colour when drawn, so a new colour costs no new
 * texture.
 */
#include "kit/graphics/Text.h"

#include "kit/core/Handle.h"
#include "kit/core/Log.h"
#include "kit/core/Pixels.h"
#include "kit/graphics/Texture.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

/// Room around a line for ink that overhangs its box.
constexpr int overhang = 2;
/// No window is wider, and every driver can make a texture of this width.
constexpr float widestDrawing = 8000;

using Layout = ofHandle<PangoLayout, g_object_unref>;

Layout makeLayout(const ofFont& font) {
    const ofHandle<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const ofHandle<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    // Grey smoothing gives each pixel a single coverage, which fits in alpha; subpixel smoothing
    // would need one for each colour channel.
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    pango_cairo_context_set_font_options(context.get(), options.get());

    const ofHandle<PangoFontDescription, pango_font_description_free> description(
        pango_font_description_new());
    pango_font_description_set_family(description.get(), font.families);
    // An absolute size is in device units, so the screen's resolution does not scale the pixel
    // size.
    pango_font_description_set_absolute_size(description.get(), font.pixelSize * PANGO_SCALE);
    pango_font_description_set_weight(description.get(),
                                      font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);

    // The layout holds its own reference to the context and its own copy of the description, so
    // the local handles may let go on return.
    Layout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), description.get());
    // Line breaks in the text do not start a second line.
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    // A name that starts in a right-to-left script must not throw its ending and count to the left.
    pango_context_set_base_dir(context.get(), PANGO_DIRECTION_LTR);
    pango_layout_set_auto_dir(layout.get(), FALSE);
    return layout;
}

/// Cairo's pixel, premultiplied and packed into a word, as a colour.
ofColor unpack(std::uint32_t argb) {
    // Undoes the premultiplication: a channel of 64 under an alpha of 128 becomes 64 * 255 / 128 =
    // 127. A fully transparent pixel has no colour to recover and becomes white like the glyphs,
    // which also avoids a division by zero.
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [argb, alpha](int shift) {
        return static_cast<unsigned char>(alpha == 0 ? 255 : (argb >> shift & 255) * 255 / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<unsigned char>(alpha)};
}

/// Columns [left, left + width) of the layout, in white; empty when memory is short.
ofPixels rasterise(PangoLayout* layout, int left, int width) {
    int height = 0;
    pango_layout_get_pixel_size(layout, nullptr, &height);
    height += 2 * overhang;

    const ofHandle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const ofHandle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_set_source_rgb(cairo.get(), 1, 1, 1);
    // Puts the layout's column `left` at the surface's column 0: a `left` of -2 starts the text at
    // x = 2. The rows of overhang are split evenly above and below.
    cairo_move_to(cairo.get(), -left, overhang);
    pango_cairo_show_layout(cairo.get(), layout);
    // Cairo may hold back drawing until it is flushed, and the pixels are read directly below.
    cairo_surface_flush(surface.get());

    ofPixels pixels;
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // A surface that could not be made has no data; the Cairo calls above do nothing on it.
    if (data == nullptr || !pixels.allocate(width, height, OF_PIXELS_RGBA)) {
        return {};
    }
    // A row may be longer than its pixels, so rows are found by the stride.
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = 0;
            // The pixel is read as a whole word, since Cairo defines alpha as its top 8 bits
            // whatever the machine's byte order.
            std::memcpy(&argb, data + y * stride + x * sizeof argb, sizeof argb);
            pixels.setColor(x, y, unpack(argb));
        }
    }
    return pixels;
}

/// Every position at which a caret may stand, in ascending order.
std::vector<std::size_t> caretPositions(PangoLayout* layout) {
    const char* text = pango_layout_get_text(layout);
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
    // Pango has one attribute more than there are characters, the last for the end of the text.
    // For "e", a two-byte combining accent and "x", the characters start at bytes 0, 1 and 3 and
    // the text ends at 4; no caret may stand before the accent, so the result is 0, 3, 4.
    std::vector<std::size_t> positions{0};
    const char* character = text;
    for (int i = 1; i < count; ++i) {
        character = g_utf8_find_next_char(character, nullptr);
        if (attributes[i].is_cursor_position != 0) {
            positions.push_back(character - text);
        }
    }
    return positions;
}

} // namespace

struct ofText::State {
    Layout layout;
    std::string text;
    ofTexture texture;
    /// The layout's column at the texture's left edge; none while the texture is stale.
    std::optional<int> textureLeft;
};

ofText::ofText(const ofFont& font, const std::string& text) : state(std::make_unique<State>()) {
    state->layout = makeLayout(font);
    setText(text);
}

// A moved-from text has no state: it can be assigned to or destroyed, but its other methods would
// dereference null.
ofText::ofText(ofText&& other) noexcept = default;
ofText& ofText::operator=(ofText&& other) noexcept = default;
ofText::~ofText() = default;

void ofText::setText(const std::string& text) {
    // Keeps the texture when nothing changed. The constructor's empty text also ends here, as a
    // new layout is empty already.
    if (text == state->text) {
        return;
    }
    const ofHandle<char, g_free> valid(
        g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    // The stored text can be longer than the one given, since one invalid byte becomes a
    // three-byte character. Positions must therefore be taken from getText().
    state->text = valid.get();
    pango_layout_set_text(state->layout.get(), valid.get(), -1);
    state->textureLeft.reset();
}

const std::string& ofText::getText() const {
    return state->text;
}

float ofText::getWidth() const {
    int width = 0;
    pango_layout_get_pixel_size(state->layout.get(), &width, nullptr);
    return static_cast<float>(width);
}

float ofText::caretOffset(std::size_t position) const {
    PangoRectangle caret{};
    pango_layout_get_cursor_pos(state->layout.get(), static_cast<int>(position), &caret, nullptr);
    // Rounds to whole pixels, the grid on which the text is drawn.
    return static_cast<float>(PANGO_PIXELS(caret.x));
}

std::size_t ofText::caretNearest(float offset) const {
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(state->layout.get(), static_cast<int>(offset * PANGO_SCALE), 0, &index,
                             &trailing);
    const char* text = state->text.c_str();
    // Pango names the character hit and how many characters to step over when the offset is in its
    // trailing half. In the right half of a leading two-byte "é", index 0 and trailing 1 give
    // position 2.
    return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

std::size_t ofText::caretBefore(std::size_t position) const {
    const std::vector<std::size_t> positions = caretPositions(state->layout.get());
    const auto found = std::lower_bound(positions.begin(), positions.end(), position);
    // lower_bound finds the first caret at or after `position`, so the one before it is strictly
    // less. With carets 0, 3, 4, position 4 gives 3, and position 1, inside a character, gives 0.
    // At the start it stays 0.
    return found == positions.begin() ? 0 : *(found - 1);
}

std::size_t ofText::caretAfter(std::size_t position) const {
    const std::vector<std::size_t> positions = caretPositions(state->layout.get());
    const auto found = std::upper_bound(positions.begin(), positions.end(), position);
    // upper_bound skips a caret equal to `position`: with carets 0, 3, 4, position 0 gives 3. From
    // the last caret on, the result is the end of the text.
    return found == positions.end() ? state->text.size() : *found;
}

void ofText::draw(float x, float baseline) {
    // Widens the part by the overhang on both sides and moves x to match. A text 50 wide at x = 10
    // becomes columns -2 to 52 drawn at x = 8, so its column 0 still lands at 10.
    drawPart(x - overhang, baseline, -overhang, getWidth() + 2 * overhang);
}

void ofText::drawPart(float x, float baseline, float offset, float width) {
    const int left = static_cast<int>(offset);
    // The width is capped before the conversion, so a huge one cannot overflow the int.
    const int columns = static_cast<int>(std::min(width, widestDrawing));
    if (state->text.empty() || columns <= 0) {
        return;
    }
    if (state->textureLeft != left || state->texture.getWidth() != columns) {
        if (!state->texture.loadData(rasterise(state->layout.get(), left, columns))) {
            ofLogError("ofText") << "draw(): no memory for \"" << state->text << '"';
            // textureLeft is not updated, so the same call tries again next time.
            return;
        }
        state->textureLeft = left;
    }
    // The texture's top lies above the baseline by the ascent and the overhang rows: with a
    // baseline of 100 and an ascent of 15, it is drawn at 100 - 17 = 83.
    const int ascent = PANGO_PIXELS(pango_layout_get_baseline(state->layout.get()));
    state->texture.draw(std::round(x),
                        std::round(baseline) - static_cast<float>(ascent + overhang));
}

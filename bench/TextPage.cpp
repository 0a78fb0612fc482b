/*
 * Draws pseudo-random words as paragraphs down an off-white page with Cairo and Pango, then hands
 * the finished pixels to FreeImage, which saves them as a PNG. The generator starts from a
 * constant seed, so the same size gives the same text. The surface owns the pixels until FreeImage
 * copies them, and it has to be flushed before its memory is read.
 */
#include "bench/TextPage.h"

#include "kit/codec/FreeImageBridge.h"
#include "kit/core/Handle.h"

#include <pango/pangocairo.h>

#include <random>
#include <string_view>

namespace {

constexpr int margin = 60;
constexpr int paragraphGap = 28;

// A letter that is repeated in the list is drawn more often. The remainders make a paragraph of 30
// to 119 words with 2 to 8 letters each.
std::string paragraph(std::mt19937& random) {
    constexpr std::string_view letters = "eeeetttaaooiinnsshrrdlcumwfgypb";
    std::string text;
    for (auto words = 30 + random() % 90; words > 0; --words) {
        for (auto length = 2 + random() % 7; length > 0; --length) {
            text += letters[random() % letters.size()];
        }
        text += ' ';
    }
    return text;
}

} // namespace

bool writeTextPage(const std::string& path, int width, int height) {
    const ofHandle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const ofHandle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_set_source_rgb(cairo.get(), 0.98, 0.98, 0.97);
    cairo_paint(cairo.get());

    const ofHandle<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo.get()));
    const ofHandle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string("DejaVu Sans 17px"));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_width(layout.get(), (width - 2 * margin) * PANGO_SCALE);
    pango_layout_set_line_spacing(layout.get(), 1.3F);

    std::mt19937 random(1);
    cairo_set_source_rgb(cairo.get(), 0.12, 0.13, 0.16);
    // The height measured in one round places the next paragraph: one of 100 pixels at y = 60 puts
    // its successor at 60 + 100 + 28 = 188. The last one may run over the bottom edge, where Cairo
    // clips it.
    for (int y = margin, paragraphHeight = 0; y < height; y += paragraphHeight + paragraphGap) {
        pango_layout_set_text(layout.get(), paragraph(random).c_str(), -1);
        pango_layout_get_pixel_size(layout.get(), nullptr, &paragraphHeight);
        cairo_move_to(cairo.get(), margin, y);
        pango_cairo_show_layout(cairo.get(), layout.get());
    }
    cairo_surface_flush(surface.get());

    ofInitFreeImage();
    // TRUE says that the top row comes first.
    const ofBitmap bitmap(FreeImage_ConvertFromRawBits(
        cairo_image_surface_get_data(surface.get()), width, height,
        cairo_image_surface_get_stride(surface.get()), 32, 0, 0, 0, TRUE));
    return FreeImage_Save(FIF_PNG, bitmap.get(), path.c_str()) != FALSE;
}

/*
 * Makes test images, carries them to and from files with GdkPixbuf and compares them. Images are
 * filled by one generator loop, and row comparisons end in compareRows, which asks a callback for
 * the expected colour; sameImage adds a height check and sameRows a width check on the way there.
 * Comparisons return an AssertionResult, so a failing EXPECT_TRUE prints which pixel or size was
 * wrong.
 */
#include "tests/support/TestImages.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

using Pixbuf = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

// Calls `nextColor` once per pixel, left to right and top to bottom; noise depends on this order
// to come out the same each time.
template <typename NextColor>
ofPixels generate(int width, int height, NextColor nextColor) {
    ofPixels pixels;
    EXPECT_TRUE(pixels.allocate(width, height, OF_PIXELS_RGBA));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.setColor(x, y, nextColor());
        }
    }
    return pixels;
}

// `expectedAt` gets the row counted from `top`: with top 5, row 2 compares pixel row 7. A range
// outside the image is a failure, while a count of 0 inside it succeeds.
template <typename ExpectedAt>
testing::AssertionResult compareRows(const ofPixels& actual, int top, int count,
                                     ExpectedAt expectedAt) {
    if (top < 0 || count < 0 || top + count > actual.getHeight()) {
        return testing::AssertionFailure() << "no " << count << " rows from row " << top << " in "
                                           << actual.getHeight() << " rows";
    }
    for (int row = 0; row < count; ++row) {
        for (int x = 0; x < actual.getWidth(); ++x) {
            if (actual.getColor(x, top + row) != expectedAt(x, row)) {
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << top + row << ") is "
                       << actual.getColor(x, top + row) << ", not " << expectedAt(x, row);
            }
        }
    }
    return testing::AssertionSuccess();
}

} // namespace

ofPixels noiseImage(int width, int height, Opacity opacity) {
    // The seed comes from the size, 101 * 31 + 70 = 3201 for 101 x 70, so a second call with the
    // same size repeats the image.
    std::mt19937 random(width * 31 + height);
    return generate(width, height, [&] {
        const auto bits = random();
        // One 32-bit draw supplies all four channels, byte n being bits 8n to 8n + 7. Opaque and
        // varied noise of one size therefore differ in alpha alone.
        const auto byte = [bits](int n) { return static_cast<unsigned char>(bits >> (8 * n)); };
        return ofColor{byte(0), byte(1), byte(2),
                       opacity == Opacity::opaque ? ofColor::limit : byte(3)};
    });
}

ofPixels plainImage(int width, int height, ofColor color) {
    return generate(width, height, [color] { return color; });
}

std::string writeWithPixbuf(const ofPixels& pixels, const std::string& path, const char* type) {
    // The pixbuf borrows the memory of `pixels` and, with no destroy function, leaves it alone
    // when released. Rows are passed as tightly packed, 3 or 4 bytes per pixel.
    const Pixbuf pixbuf(gdk_pixbuf_new_from_data(
                            pixels.getPixels(), GDK_COLORSPACE_RGB, pixels.getNumChannels() == 4, 8,
                            pixels.getWidth(), pixels.getHeight(),
                            pixels.getWidth() * pixels.getNumChannels(), nullptr, nullptr),
                        g_object_unref);
    EXPECT_TRUE(gdk_pixbuf_save(pixbuf.get(), path.c_str(), type, nullptr, nullptr)) << path;
    return path;
}

ofPixels readWithPixbuf(const std::string& path) {
    const Pixbuf pixbuf(gdk_pixbuf_new_from_file(path.c_str(), nullptr), g_object_unref);
    ofPixels pixels;
    if (!pixbuf ||
        !pixels.allocate(gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()),
                         gdk_pixbuf_get_has_alpha(pixbuf.get()) ? OF_PIXELS_RGBA : OF_PIXELS_RGB)) {
        return {};
    }
    // Rows may be padded: 101 RGB pixels fill 303 bytes, and alignment to 4 makes that 304.
    // Copying the image as one block would slant it.
    const std::ptrdiff_t stride = gdk_pixbuf_get_rowstride(pixbuf.get());
    for (int y = 0; y < pixels.getHeight(); ++y) {
        std::copy_n(gdk_pixbuf_read_pixels(pixbuf.get()) + y * stride,
                    pixels.getWidth() * pixels.getNumChannels(), pixels.getRow(y));
    }
    return pixels;
}

testing::AssertionResult sameRows(const ofPixels& actual, int actualTop, const ofPixels& expected,
                                  int expectedTop, int count) {
    // Equal widths keep x inside `expected`. Its rows are not checked, so the caller must keep
    // expectedTop + count within its height.
    if (actual.getWidth() != expected.getWidth()) {
        return testing::AssertionFailure()
               << actual.getWidth() << " columns, not " << expected.getWidth();
    }
    return compareRows(actual, actualTop, count,
                       [&](int x, int row) { return expected.getColor(x, expectedTop + row); });
}

testing::AssertionResult sameImage(const ofPixels& actual, const ofPixels& expected) {
    // sameRows would accept an `actual` with extra rows at the bottom, so the heights are compared
    // first.
    if (actual.getHeight() != expected.getHeight()) {
        return testing::AssertionFailure()
               << actual.getHeight() << " rows, not " << expected.getHeight();
    }
    return sameRows(actual, 0, expected, 0, expected.getHeight());
}

testing::AssertionResult rowsAre(const ofPixels& actual, int top, int count, ofColor color) {
    return compareRows(actual, top, count, [color](int, int) { return color; });
}

testing::AssertionResult colorNear(ofColor actual, ofColor expected, int tolerance) {
    // The channels are promoted to int before subtracting, so 3 - 250 is -247 and counts as 247
    // instead of wrapping. Alpha counts like the rest.
    const int difference =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                  std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (difference > tolerance) {
        return testing::AssertionFailure() << actual << " is not near " << expected;
    }
    return testing::AssertionSuccess();
}

std::ostream& operator<<(std::ostream& stream, const ofColor& color) {
    // The unary plus turns a channel into an int; otherwise 65 would print as the letter A.
    return stream << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a
                  << ')';
}

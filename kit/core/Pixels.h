// A pixel buffer in main memory: packed rows, top row first, channels in the order r, g, b, a.
#pragma once

#include "kit/core/Color.h"

#include <cstddef>
#include <vector>

enum ofImageType { OF_IMAGE_GRAYSCALE, OF_IMAGE_COLOR, OF_IMAGE_COLOR_ALPHA, OF_IMAGE_UNDEFINED };

enum ofPixelFormat { OF_PIXELS_MONO, OF_PIXELS_RGB, OF_PIXELS_RGBA };

/// Exists for `unsigned char`, `unsigned short` and `float`.
template <typename Channel>
class ofPixels_ {
public:
    /// Replaces the content with zeros. Leaves the buffer empty and returns false when a side is
    /// not positive or memory is short.
    [[nodiscard]] bool allocate(int newWidth, int newHeight, ofPixelFormat format);

    /// Empties the buffer and gives its memory back.
    void clear();

    bool isAllocated() const { return !values.empty(); }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getNumChannels() const { return channels; }
    int getBytesPerPixel() const { return channels * static_cast<int>(sizeof(Channel)); }
    int getBitsPerPixel() const { return 8 * getBytesPerPixel(); }
    ofImageType getImageType() const;

    Channel* getPixels() { return values.data(); }
    const Channel* getPixels() const { return values.data(); }
    Channel* getRow(int y) { return values.data() + indexOf(0, y); }
    const Channel* getRow(int y) const { return values.data() + indexOf(0, y); }

    /// One channel reads as grey; without a fourth channel the colour is opaque.
    ofColor_<Channel> getColor(int x, int y) const {
        const Channel* pixel = &values[indexOf(x, y)];
        if (channels == 1) {
            return {pixel[0], pixel[0], pixel[0]};
        }
        return {pixel[0], pixel[1], pixel[2], channels == 4 ? pixel[3] : ofColor_<Channel>::limit};
    }

    /// Stores as many of r, g, b and a as the buffer has channels.
    void setColor(int x, int y, const ofColor_<Channel>& color) {
        Channel* pixel = &values[indexOf(x, y)];
        pixel[0] = color.r;
        if (channels >= 3) {
            pixel[1] = color.g;
            pixel[2] = color.b;
        }
        if (channels == 4) {
            pixel[3] = color.a;
        }
    }

    /// Exchanges red and blue; does nothing to a grey buffer.
    void swapRgb();

    /// Keeps that rectangle, in place. It is first brought inside the buffer and to at least one
    /// pixel a side.
    void crop(int x, int y, int newWidth, int newHeight);

private:
    std::size_t indexOf(int x, int y) const {
        return (static_cast<std::size_t>(y) * width + x) * channels;
    }

    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<Channel> values;
};

using ofPixels = ofPixels_<unsigned char>;

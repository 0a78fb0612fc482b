/*
 * Stores picture values in one vector whose length stays width times height times channels, so an
 * empty vector means that there is no picture. allocate() sets those three numbers, the reading
 * methods depend on them, and crop() rewrites the two sides after it has moved the rows.
 */
#include "kit/core/Pixels.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

namespace {

int channelCount(ofPixelFormat format) {
    switch (format) {
    case OF_PIXELS_MONO:
        return 1;
    case OF_PIXELS_RGB:
        return 3;
    case OF_PIXELS_RGBA:
        break;
    }
    return 4;
}

} // namespace

template <typename Channel>
bool ofPixels_<Channel>::allocate(int newWidth, int newHeight, ofPixelFormat format) {
    // Clearing first means that both failure returns below leave the sides and the channel count
    // at zero too.
    clear();
    if (newWidth <= 0 || newHeight <= 0) {
        return false;
    }
    try {
        // The cast comes first so that the product isn't computed in int: 40000 x 20000 in RGBA
        // needs 3,200,000,000 values.
        values.resize(static_cast<std::size_t>(newWidth) * newHeight * channelCount(format));
    } catch (const std::exception&) {
        return false;
    }
    width = newWidth;
    height = newHeight;
    channels = channelCount(format);
    return true;
}

// Assigning a fresh object replaces the vector as well, which frees its memory; values.clear()
// would keep the capacity.
template <typename Channel>
void ofPixels_<Channel>::clear() {
    *this = {};
}

template <typename Channel>
ofImageType ofPixels_<Channel>::getImageType() const {
    switch (channels) {
    case 1:
        return OF_IMAGE_GRAYSCALE;
    case 3:
        return OF_IMAGE_COLOR;
    case 4:
        return OF_IMAGE_COLOR_ALPHA;
    default:
        return OF_IMAGE_UNDEFINED;
    }
}

template <typename Channel>
void ofPixels_<Channel>::swapRgb() {
    if (channels < 3) {
        return;
    }
    const int step = channels;
    Channel* const end = values.data() + values.size();
    for (Channel* pixel = values.data(); pixel != end; pixel += step) {
        std::swap(pixel[0], pixel[2]);
    }
}

template <typename Channel>
void ofPixels_<Channel>::crop(int x, int y, int newWidth, int newHeight) {
    if (!isAllocated()) {
        return;
    }
    // The size is settled before the position, whose upper limit depends on it: in a buffer 100
    // wide, x = 90 with newWidth = 30 becomes x = 70.
    newWidth = std::clamp(newWidth, 1, width);
    newHeight = std::clamp(newHeight, 1, height);
    x = std::clamp(x, 0, width - newWidth);
    y = std::clamp(y, 0, height - newHeight);

    const std::size_t rowLength = static_cast<std::size_t>(newWidth) * channels;
    // Going from the top down, a row's destination never lies after its source, so no row is
    // overwritten before it has been moved. Source and destination of one row may overlap, hence
    // memmove.
    for (int row = 0; row < newHeight; ++row) {
        const Channel* from = &values[indexOf(x, y + row)];
        Channel* to = &values[row * rowLength];
        if (to != from) {
            std::memmove(to, from, rowLength * sizeof(Channel));
        }
    }
    // Shrinking has to wait until here, because the source rows can lie beyond the new length.
    values.resize(rowLength * newHeight);
    width = newWidth;
    height = newHeight;
}

// The member templates are defined in this source file, so other sources can link only against the
// channel types instantiated here.
template class ofPixels_<unsigned char>;
template class ofPixels_<unsigned short>;
template class ofPixels_<float>;

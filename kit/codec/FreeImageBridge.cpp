/*
 * Starts FreeImage, gathers its messages and copies pixels between its bitmaps and ofPixels.
 * Messages are appended to one static text until ofTakeFreeImageMessages() hands it out and
 * empties it. That text belongs to the whole process and has no lock, so its users must not run at
 * the same time. Both directions of copying turn the rows over, since FreeImage keeps the bottom
 * one first.
 */
#include "kit/codec/FreeImageBridge.h"

#include "kit/codec/DecodingRules.h"
#include "kit/core/Log.h"

#include <tiffio.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

constexpr std::size_t mostMessageBytes = 300;

// A static inside a function is made on first use, so the text exists however early the first
// message comes.
std::string& messages() {
    static std::string text;
    return text;
}

void onMessage(FREE_IMAGE_FORMAT /*format*/, const char* message) noexcept {
    // The size is tested before the message is added, so the text can pass the limit by one whole
    // message: at 299 bytes another is still taken, at 300 none.
    if (messages().size() < mostMessageBytes) {
        messages().append(messages().empty() ? "" : "; ").append(message);
    }
}

template <typename Channel>
FREE_IMAGE_TYPE bitmapType(int channels) {
    // A count other than 1 or 3 is treated as four channels. For bytes the type says nothing of
    // the channels; the bits per pixel given to FreeImage_AllocateT do.
    if constexpr (std::is_same_v<Channel, float>) {
        return channels == 1 ? FIT_FLOAT : channels == 3 ? FIT_RGBF : FIT_RGBAF;
    } else if constexpr (std::is_same_v<Channel, unsigned short>) {
        return channels == 1 ? FIT_UINT16 : channels == 3 ? FIT_RGB16 : FIT_RGBA16;
    } else {
        return FIT_BITMAP;
    }
}

/// `colorAt` turns one pixel of the bitmap, stored as a Sample, into its colour.
template <typename Sample, typename ColorAt>
ofResult convertRows(FIBITMAP* bitmap, ofPixels& pixels, ColorAt colorAt) {
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    if (!pixels.allocate(width, height, OF_PIXELS_RGBA)) {
        return ofOutOfMemory();
    }
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<Sample*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        unsigned char* to = pixels.getRow(y);
        for (int x = 0; x < width; ++x, to += sizeof(ofColor)) {
            const ofColor color = colorAt(from[x]);
            std::memcpy(to, &color, sizeof color);
        }
    }
    return ofResult::success();
}

unsigned char narrow(std::uint16_t sample) {
    // Rounds to the nearest: 65535 gives 255, and 32768 gives (32768 * 255 + 32767) / 65535 = 128.
    return ofScaleToByte(sample, UINT16_MAX);
}

} // namespace

void ofInitFreeImage() {
    static bool initialised = false;
    // Sets the flag and looks at its former value in one step, so only the first call gets past
    // this line.
    if (std::exchange(initialised, true)) {
        return;
    }
    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(onMessage);
    // Left to itself, the TIFF library beneath FreeImage's saver prints what it has to say.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
}

std::string ofTakeFreeImageMessages() {
    // Leaves an empty text behind, so each message is handed out once.
    return std::exchange(messages(), {});
}

template <typename Channel>
ofBitmap getBmpFromPixels(const ofPixels_<Channel>& pixels) {
    const int height = pixels.getHeight();
    ofBitmap bitmap(FreeImage_AllocateT(bitmapType<Channel>(pixels.getNumChannels()),
                                        pixels.getWidth(), height, pixels.getBitsPerPixel()));
    // Tested before any row is copied, so that neither empty pixels nor a bitmap without memory
    // reaches the loop.
    if (!pixels.isAllocated() || FreeImage_GetBits(bitmap.get()) == nullptr) {
        ofLogError("ofImage") << "getBmpFromPixels(): unable to get FIBITMAP from ofPixels";
        return nullptr;
    }
    // Only the real bytes of a row are copied. FreeImage pads its rows to four bytes, so the two
    // strides can differ and one copy of the whole image would not do.
    const auto rowBytes = static_cast<std::size_t>(pixels.getWidth()) * pixels.getBytesPerPixel();
    for (int y = 0; y < height; ++y) {
        // A bitmap's first row is the bottom one.
        std::memcpy(FreeImage_GetScanLine(bitmap.get(), height - 1 - y), pixels.getRow(y),
                    rowBytes);
    }
    return bitmap;
}

// The template's body stands only in this file, so other files can link to these three channel
// types and no others. A new type needs a line here and a case in bitmapType().
template ofBitmap getBmpFromPixels(const ofPixels_<unsigned char>&);
template ofBitmap getBmpFromPixels(const ofPixels_<unsigned short>&);
template ofBitmap getBmpFromPixels(const ofPixels_<float>&);

ofResult ofPixelsFromBitmap(FIBITMAP* bitmap, ofPixels& pixels) {
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_UINT16:
        return convertRows<std::uint16_t>(bitmap, pixels, [](std::uint16_t grey) {
            return ofColor{narrow(grey), narrow(grey), narrow(grey)};
        });
    case FIT_RGB16:
        return convertRows<FIRGB16>(bitmap, pixels, [](const FIRGB16& p) {
            return ofColor{narrow(p.red), narrow(p.green), narrow(p.blue)};
        });
    case FIT_RGBA16:
        return convertRows<FIRGBA16>(bitmap, pixels, [](const FIRGBA16& p) {
            return ofColor{narrow(p.red), narrow(p.green), narrow(p.blue), narrow(p.alpha)};
        });
    // Covers every depth from 1 to 32 bits a pixel, which the code below the switch tells apart.
    case FIT_BITMAP:
        break;
    default:
        return ofResult::failure("its samples are not whole numbers of 1 to 16 bits");
    }

    // Read directly, which spares the 32-bit copy that the other depths need.
    if (FreeImage_GetBPP(bitmap) == 24) {
        return convertRows<RGBTRIPLE>(bitmap, pixels, [](const RGBTRIPLE& p) {
            return ofColor{p.rgbtRed, p.rgbtGreen, p.rgbtBlue};
        });
    }
    // Owns the widened copy until convertRows() has read it. It stays empty for a bitmap of 32
    // bits, which is read in place. The widening also resolves palettes and brings their
    // transparency into the alpha byte.
    ofBitmap expanded;
    if (FreeImage_GetBPP(bitmap) != 32) {
        expanded.reset(FreeImage_ConvertTo32Bits(bitmap));
        if (!expanded) {
            return ofOutOfMemory();
        }
    }
    return convertRows<RGBQUAD>(expanded ? expanded.get() : bitmap, pixels, [](const RGBQUAD& p) {
        return ofColor{p.rgbRed, p.rgbGreen, p.rgbBlue, p.rgbReserved};
    });
}

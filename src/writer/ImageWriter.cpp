/*
 * Turns pixels into an encoded image file. saveImage resolves the name and passes the work to
 * writeImage, which makes the folder, picks the format and converts the pixels into a bitmap;
 * encode then has FreeImage write that bitmap into the stream that replaceFile hands it. Failures
 * come back through this chain as ofResult values, and saveImage logs them in one place.
 */
#include "src/writer/ImageWriter.h"

#include "kit/codec/FreeImageFile.h"
#include "kit/core/Files.h"
#include "kit/core/Log.h"
#include "src/writer/Destination.h"
#include "src/writer/ReplacementFile.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <type_traits>

namespace {

// Counts all channels together: 8-bit RGB makes 3 * 8 = 24 and fits, while 8-bit RGBA makes 32 and
// 16-bit RGB 48, so both are converted first.
constexpr int mostJpegBitsPerPixel = 24;

ofResult encode(FREE_IMAGE_FORMAT format, const ofBitmap& bitmap, const std::string& path,
                int flags) {
    if (!bitmap) {
        return ofResult::failure("its pixels could not be converted for that format");
    }
    return replaceFile(path, [&](std::FILE* stream) {
        ofFreeImageFile file(stream);
        const bool encoded = file.save(format, bitmap.get(), flags);
        // FreeImage's savers report success even after their writes have failed.
        if (file.firstError() != 0) {
            return systemFailure(file.firstError());
        }
        if (!encoded) {
            const std::string detail = ofTakeFreeImageMessages();
            return ofResult::failure(std::string("it cannot be encoded as ") +
                                     FreeImage_GetFormatFromFIF(format) +
                                     (detail.empty() ? "" : " (" + detail + ")"));
        }
        return ofResult::success();
    });
}

int jpegFlags(ofImageQualityType quality) {
    constexpr std::array belowBest{JPEG_QUALITYGOOD, JPEG_QUALITYNORMAL, JPEG_QUALITYAVERAGE,
                                   JPEG_QUALITYBAD};
    // BEST is 0, and 0 - 1 wraps round to the largest unsigned value, past the end of the array,
    // which gives SUPERB. HIGH (1) gives index 0, GOOD; WORST (4) gives index 3, BAD.
    const unsigned index = static_cast<unsigned>(quality) - 1;
    return index < belowBest.size() ? belowBest[index] : JPEG_QUALITYSUPERB;
}

unsigned char toByte(unsigned char value) {
    return value;
}

unsigned char toByte(unsigned short value) {
    constexpr float factor = float{ofColor::limit} / ofColor_<unsigned short>::limit;
    return static_cast<unsigned char>(static_cast<float>(value) * factor);
}

unsigned char toByte(float value) {
    // Clamped first, since converting an out-of-range float to a byte is undefined. fmax drops a
    // NaN in favour of 0; 0.5 gives 127.
    return static_cast<unsigned char>(std::fmin(std::fmax(value, 0.0F), 1.0F) * ofColor::limit);
}

template <typename Channel>
ofBitmap sameDepthBitmap(ofPixels_<Channel>& pixels) {
    if constexpr (std::is_same_v<Channel, unsigned char>) {
        // FreeImage's 8-bit bitmaps hold blue first; its deeper ones hold red first, as we do.
        pixels.swapRgb();
        ofBitmap bitmap = getBmpFromPixels(pixels);
        // Undoes the swap made in the caller's own buffer. A return before this would leave the
        // caller with red and blue exchanged.
        pixels.swapRgb();
        return bitmap;
    } else {
        return getBmpFromPixels(pixels);
    }
}

template <typename Channel>
ofResult writeImage(ofPixels_<Channel>& pixels, const std::string& path,
                    ofImageQualityType quality) {
    if (ofResult folder = ofFilePath::createEnclosingDirectory(path); !folder) {
        return folder;
    }
    const FREE_IMAGE_FORMAT format = formatForSaving(path);
    if (format == FIF_UNKNOWN || FreeImage_FIFSupportsReading(format) == FALSE) {
        return ofResult::failure("its format is not recognised");
    }

    if (format == FIF_JPEG) {
        if (pixels.getBitsPerPixel() <= mostJpegBitsPerPixel) {
            return encode(format, sameDepthBitmap(pixels), path, jpegFlags(quality));
        }
        std::cout << "ofImage::saveImage - 32bits to 24 bits hack" << std::endl;
        return encode(format, getBmp24FromPixels32(pixels), path, jpegFlags(quality));
    }

    if (quality != OF_IMAGE_QUALITY_BEST) {
        ofLogWarning("ofImage") << "saveImage(): ofImageCompressionType only applies to JPEGs,"
                                << " ignoring value for \" " << path << '"';
    }
    ofBitmap bitmap = sameDepthBitmap(pixels);
    if (format == FIF_GIF) {
        // GIF holds at most 256 colours. The old bitmap is freed only after the conversion has
        // read it, and a null result is caught in encode.
        bitmap.reset(pixels.getImageType() == OF_IMAGE_COLOR_ALPHA
                         ? FreeImage_ConvertTo8Bits(bitmap.get())
                         : FreeImage_ColorQuantize(bitmap.get(), FIQ_NNQUANT));
    }
    return encode(format, bitmap, path, 0);
}

} // namespace

// `fileName` is a copy that is overwritten with the resolved path, so the log names the place
// really tried.
template <typename Channel>
ofResult saveImage(ofPixels_<Channel>& pixels, std::string fileName, ofImageQualityType quality) {
    ofInitFreeImage();
    ofResult result = ofResult::failure("pixels are not allocated");
    if (pixels.isAllocated()) {
        fileName = ofToDataPath(fileName);
        result = writeImage(pixels, fileName, quality);
    }
    if (!result) {
        ofLogError("ofImage") << "saveImage(): couldn't save \"" << fileName << "\", "
                              << result.reason();
    }
    return result;
}

FREE_IMAGE_FORMAT formatForSaving(const std::string& fileName) {
    ofInitFreeImage();
    const std::string path = ofToDataPath(fileName);
    const std::string destination = resolveDestination(path).value_or(path);
    // Looking into a pipe would block.
    std::error_code missing;
    // Content wins over the name: a JPEG stored as a.png is written as JPEG again. The overload
    // with an error code returns false for a missing file instead of throwing, and the name then
    // decides.
    const FREE_IMAGE_FORMAT byContent = std::filesystem::is_regular_file(destination, missing)
                                            ? FreeImage_GetFileType(destination.c_str(), 0)
                                            : FIF_UNKNOWN;
    return byContent != FIF_UNKNOWN ? byContent : FreeImage_GetFIFFromFilename(path.c_str());
}

template <typename Channel>
ofBitmap getBmp24FromPixels32(const ofPixels_<Channel>& pixels) {
    ofPixels blueFirst;
    if (blueFirst.allocate(pixels.getWidth(), pixels.getHeight(), OF_PIXELS_RGB)) {
        for (int y = 0; y < pixels.getHeight(); ++y) {
            for (int x = 0; x < pixels.getWidth(); ++x) {
                const ofColor_<Channel> color = pixels.getColor(x, y);
                // Blue goes into the red slot, the order that 8-bit FreeImage bitmaps need: (10,
                // 20, 30) is stored as (30, 20, 10).
                blueFirst.setColor(x, y, {toByte(color.b), toByte(color.g), toByte(color.r)});
            }
        }
    }
    return getBmpFromPixels(blueFirst);
}

// The templates are defined in this file, so a channel type without its lines here would compile
// in a caller but fail to link.
template ofResult saveImage(ofPixels_<unsigned char>&, std::string, ofImageQualityType);
template ofResult saveImage(ofPixels_<unsigned short>&, std::string, ofImageQualityType);
template ofResult saveImage(ofPixels_<float>&, std::string, ofImageQualityType);
template ofBitmap getBmp24FromPixels32(const ofPixels_<unsigned char>&);
template ofBitmap getBmp24FromPixels32(const ofPixels_<unsigned short>&);
template ofBitmap getBmp24FromPixels32(const ofPixels_<float>&);

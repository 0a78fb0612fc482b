/*
 * Decodes an image file into pixels, choosing the decoder by the file's content and not by its
 * name. ofDecodeImage() first refuses unreadable paths and anything but regular files, then
 * prepares FreeImage and clears its messages. decodeByContent() tries the formats in turn and the
 * first match decides. The messages are shared between FreeImage calls, so they are emptied before
 * each load whose outcome they help to judge.
 */
#include "kit/core/Decoding.h"

#include "kit/core/BmpDecoding.h"
#include "kit/core/DecodingRules.h"
#include "kit/core/Files.h"
#include "kit/core/FreeImageBridge.h"
#include "kit/core/TiffDecoding.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>

namespace {

/// With these FreeImage still hands out a bitmap, but part of it is made up.
bool warnsOfMissingPixels(const std::string& messages) {
    // The search is case-sensitive, hence the two spellings of the first warning.
    constexpr std::array warnings{"Premature end of", "premature end of", "bad Huffman code",
                                  "instead of RST", "may be incomplete"};
    return std::any_of(warnings.begin(), warnings.end(), [&messages](const char* warning) {
        return messages.find(warning) != std::string::npos;
    });
}

ofResult decodeWithFreeImage(FREE_IMAGE_FORMAT format, int flags, const std::string& path,
                             int maxSide, ofPixels& pixels) {
    // Loads the header without pixels, so that an oversized image is refused before its pixels are
    // decoded.
    const ofBitmap header(FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS));
    if (!header) {
        return ofDamagedImage(ofTakeFreeImageMessages());
    }
    if (ofResult fits = ofCheckImageSize(FreeImage_GetWidth(header.get()),
                                         FreeImage_GetHeight(header.get()), maxSide);
        !fits) {
        return fits;
    }
    // Drops what the header load said, so that the messages tested below belong to the pixel load.
    ofTakeFreeImageMessages();
    const ofBitmap bitmap(FreeImage_Load(format, path.c_str(), flags));
    const std::string messages = ofTakeFreeImageMessages();
    if (!bitmap || warnsOfMissingPixels(messages)) {
        return ofDamagedImage(messages);
    }
    return ofPixelsFromBitmap(bitmap.get(), pixels);
}

ofResult decodeByContent(const std::string& path, int maxSide, ofPixels& pixels) {
    // Asked one by one, so that no other decoder ever sees the file.
    const auto is = [&path](FREE_IMAGE_FORMAT format) {
        return FreeImage_Validate(format, path.c_str()) != FALSE;
    };
    if (is(FIF_PNG)) {
        return decodeWithFreeImage(FIF_PNG, PNG_IGNOREGAMMA, path, maxSide, pixels);
    }
    if (is(FIF_JPEG)) {
        return decodeWithFreeImage(FIF_JPEG, JPEG_ACCURATE | JPEG_EXIFROTATE, path, maxSide,
                                   pixels);
    }
    if (is(FIF_TIFF)) {
        // A result, good or bad, is final. Only an empty optional passes the file on to FreeImage.
        const std::optional<ofResult> unusual = ofDecodeUnusualTiff(path, maxSide, pixels);
        return unusual ? *unusual
                       : decodeWithFreeImage(FIF_TIFF, TIFF_DEFAULT, path, maxSide, pixels);
    }
    if (is(FIF_BMP)) {
        return ofDecodeBmp(path, maxSide, pixels);
    }
    return ofResult::failure("it is not a PNG, JPEG, TIFF or BMP image");
}

} // namespace

ofResult ofDecodeImage(const std::string& path, int maxSide, ofPixels& pixels) {
    const std::string resolved = ofToDataPath(path);
    if (access(resolved.c_str(), R_OK) != 0) {
        return ofResult::failure("it cannot be read (" + std::generic_category().message(errno) +
                                 ")");
    }
    // With an error code, a failing query gives false instead of throwing. Folders and pipes stop
    // here too.
    if (std::error_code error; !std::filesystem::is_regular_file(resolved, error)) {
        return ofResult::failure("it is not a file");
    }
    ofInitFreeImage();
    ofTakeFreeImageMessages();
    // Running out of memory in a decoder becomes an ordinary failure for the caller.
    try {
        return decodeByContent(resolved, maxSide, pixels);
    } catch (const std::bad_alloc&) {
        return ofOutOfMemory();
    }
}

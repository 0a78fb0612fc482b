/*
 * Finds a decoder by the file's content and turns whatever goes wrong into an ofResult. Access and
 * kind of file are checked first, then the formats are tried in a fixed order. PNG and JPEG are
 * loaded through FreeImage twice, once for the size and once for the pixels, while TIFF and BMP go
 * to decoders of their own. FreeImage's messages gather in one shared text, so it is emptied
 * before the work and read after a load.
 */
#include "kit/codec/Decoding.h"

#include "kit/codec/BmpDecoding.h"
#include "kit/codec/DecodingRules.h"
#include "kit/codec/FreeImageBridge.h"
#include "kit/codec/FreeImageFile.h"
#include "kit/codec/TiffDecoding.h"
#include "kit/core/Files.h"
#include "kit/core/Handle.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

namespace {

/// With these FreeImage still hands out a bitmap, but part of it is made up.
bool warnsOfMissingPixels(const std::string& messages) {
    return ofMentionsAny(messages, {"premature end of", "bad Huffman code", "instead of RST"});
}

/// FreeImage widens a PNG's greys of fewer than 8 bits, but not the value that is transparent.
void widenTransparentGrey(std::FILE* png, FIBITMAP* bitmap) {
    constexpr long depthOffset = 24;
    constexpr int greyColourType = 0;
    // The load has left the stream elsewhere. In a PNG the bit depth is byte 24 and the colour
    // type byte 25, so the fgetc() below must run before the one in the condition.
    std::fseek(png, depthOffset, SEEK_SET);
    const int bits = std::fgetc(png);
    const int key = FreeImage_GetTransparentIndex(bitmap);
    if (std::fgetc(png) == greyColourType && bits > 0 && bits < 8 && key >= 0 &&
        FreeImage_GetBPP(bitmap) == 8) {
        // Scales the key as the greys were scaled: with 2 bits, key 1 becomes 1 * 255 / 3 = 85.
        // Left at 1, it would no longer match its pixels.
        FreeImage_SetTransparentIndex(bitmap, key * UINT8_MAX / ((1 << bits) - 1));
    }
}

ofResult decodeWithFreeImage(FREE_IMAGE_FORMAT format, int flags, const std::string& path,
                             int maxSide, ofPixels& pixels) {
    const ofHandle<std::FILE, std::fclose> stream(std::fopen(path.c_str(), "rbe"));
    ofFreeImageFile source(stream.get());
    // Loads the header alone, so that an image over the limit is refused before memory is taken
    // for its pixels. Without a stream, load() is not reached.
    const ofBitmap header = stream ? source.load(format, FIF_LOAD_NOPIXELS) : nullptr;
    if (!header) {
        return ofDamagedImage(ofTakeFreeImageMessages());
    }
    if (ofResult fits = ofCheckImageSize(FreeImage_GetWidth(header.get()),
                                         FreeImage_GetHeight(header.get()), maxSide);
        !fits) {
        return fits;
    }
    const ofBitmap bitmap = source.load(format, flags);
    // A bitmap alone does not prove success, so the messages are taken before the result is
    // judged; they also serve as the detail of the refusal.
    const std::string messages = ofTakeFreeImageMessages();
    // The JPEG decoder gives only its first warning, which need not be that the file is cut short.
    if (!bitmap || warnsOfMissingPixels(messages) || (format == FIF_JPEG && source.ranDry())) {
        return ofDamagedImage(messages);
    }
    if (format == FIF_PNG) {
        widenTransparentGrey(stream.get(), bitmap.get());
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
        return ofDecodeTiff(path, maxSide, pixels);
    }
    if (is(FIF_BMP)) {
        return ofDecodeBmp(path, maxSide, pixels);
    }
    return ofResult::failure("it is not a PNG, JPEG, TIFF or BMP image");
}

} // namespace

ofResult ofDecodeImage(const std::string& path, int maxSide, ofPixels& pixels) {
    const std::string resolved = ofToDataPath(path);
    // The reason is read from errno, so no other call may come between this test and the message.
    if (access(resolved.c_str(), R_OK) != 0) {
        return ofResult::failure("it cannot be read (" + std::generic_category().message(errno) +
                                 ")");
    }
    // A directory can pass the test above. The overload with an error code reports trouble as
    // false instead of throwing.
    if (std::error_code error; !std::filesystem::is_regular_file(resolved, error)) {
        return ofResult::failure("it is not a file");
    }
    ofInitFreeImage();
    // Drops what earlier calls have left, so that a refusal quotes only messages about this file.
    ofTakeFreeImageMessages();
    // Buffers such as the BMP decoder's vectors throw when memory runs out; here that becomes an
    // ordinary refusal.
    try {
        return decodeByContent(resolved, maxSide, pixels);
    } catch (const std::bad_alloc&) {
        return ofOutOfMemory();
    }
}

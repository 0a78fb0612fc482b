#include "kit/codec/TiffFile.h"

#include "kit/codec/DecodingRules.h"

#include <array>
#include <cstdio>
#include <new>

namespace {

/// Most of what is said about tags is harmless. With these, pixels may depend on one that is lost.
bool spoilsTags(const std::string& message) {
    return ofMentionsAny(message, {"IO error", "ColorMap", "\"BitsPerSample\""});
}

/// Most of what is said while decoding means made-up pixels. These only find fault with the style.
bool spoilsPixels(const std::string& message) {
    return !ofMentionsAny(message, {"Old-style LZW", "old-style JPEG", "progressive mode",
                                    "JPEG strip size exceeds", "JPEG data is correct"});
}

} // namespace

ofTiffFile::ofTiffFile(const std::string& path) {
    const ofHandle<TIFFOpenOptions, TIFFOpenOptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options) {
        throw std::bad_alloc();
    }
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), onMessage, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), onMessage, this);
    // "m": not mapped, so that a file cut short under our feet is an error and not a crash.
    tiff.reset(TIFFOpenExt(path.c_str(), "rm", options.get()));
}

ofResult ofTiffFile::failure() const {
    return ofMentionsAny(complaint, {"not supported", "Unsupported", "can not handle",
                                     "different values per sample"})
               ? ofUnsupportedTiff(complaint)
               : ofDamagedImage(complaint);
}

int ofTiffFile::onMessage(TIFF* /*handle*/, void* file, const char* /*module*/, const char* format,
                          va_list arguments) noexcept {
    ofTiffFile& self = *static_cast<ofTiffFile*>(file);
    std::array<char, 300> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    const bool opening = !self.tiff;
    if (self.complaint.empty() && (opening ? spoilsTags(text.data()) : spoilsPixels(text.data()))) {
        self.complaint = text.data();
    }
    // Handled: the library's own handlers would print it.
    return 1;
}

ofResult ofUnsupportedTiff(const std::string& detail) {
    return ofResult::failure("this kind of TIFF is not supported (" + detail + ")");
}

// An open TIFF file. It remembers the trouble that libtiff mentions and then passes over.
#pragma once

#include "kit/core/Handle.h"
#include "kit/core/Result.h"

#include <tiffio.h>

#include <cstdarg>
#include <cstdint>
#include <string>

class ofTiffFile {
public:
    explicit ofTiffFile(const std::string& path);
    ofTiffFile(const ofTiffFile&) = delete;
    ofTiffFile& operator=(const ofTiffFile&) = delete;

    /// Null when the file could not be opened.
    TIFF* get() const { return tiff.get(); }

    /// Whether the file is open and all that was read from it so far can be trusted.
    bool sound() const { return tiff && complaint.empty(); }

    /// The refusal to give when it is not sound, or when a read has failed.
    ofResult failure() const;

    /// The tag's value, or else its default, or else 0.
    template <typename Value>
    Value field(std::uint32_t tag) const {
        Value value{};
        TIFFGetFieldDefaulted(get(), tag, &value);
        return value;
    }

private:
    static int onMessage(TIFF* handle, void* file, const char* module, const char* format,
                         va_list arguments) noexcept;

    std::string complaint;
    ofHandle<TIFF, TIFFClose> tiff;
};

/// For a file that may be perfectly good, but holds something that is not decoded here.
ofResult ofUnsupportedTiff(const std::string& detail);

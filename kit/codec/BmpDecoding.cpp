/*
 * Decodes a BMP by rewriting it in memory into a form that FreeImage loads, and then turning the
 * loaded bitmap into RGBA. The start of the file is parsed into a Header, which serves to check
 * size and completeness before the whole file is read. Runs are expanded before the header is
 * shortened, because the expansion relies on the original data offset. Channel masks wait in the
 * Header until FreeImage has loaded the raw words; without masks, FreeImage's own reading of the
 * colours stands.
 */
#include "kit/codec/BmpDecoding.h"

#include "kit/codec/DecodingRules.h"
#include "kit/codec/FreeImageBridge.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

/// A little-endian number at a fixed place in the file.
struct Field {
    std::size_t offset;
    std::size_t size;

    // Goes from the last byte to the first, so that the last ends up on top: the bytes 36 00 00 00
    // give 0x36 = 54. The caller must see to it that offset + size bytes are there.
    std::uint32_t in(const unsigned char* bytes) const {
        std::uint32_t value = 0;
        for (std::size_t i = size; i-- > 0;) {
            value = value << 8 | bytes[offset + i];
        }
        return value;
    }

    void set(Bytes& bytes, std::uint32_t value) const {
        for (std::size_t i = 0; i < size; ++i) {
            bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
        }
    }
};

constexpr Field dataOffsetField{10, 4};
constexpr Field infoSizeField{14, 4};
constexpr Field widthField{18, 4};
constexpr Field heightField{22, 4};
constexpr Field bitsField{28, 2};
constexpr Field compressionField{30, 4};
// Red, green, blue and alpha, from 14 + 40 = 54 on. They stand at the same place whether they
// belong to a longer header or follow one of 40 bytes.
constexpr std::array<Field, 4> maskFields{{{54, 4}, {58, 4}, {62, 4}, {66, 4}}};
constexpr Field oldWidthField{18, 2};
constexpr Field oldHeightField{20, 2};
constexpr Field oldBitsField{24, 2};

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t oldInfoSize = 12;
constexpr std::uint32_t plainInfoSize = 40;
constexpr std::uint32_t infoSizeWithAlphaMask = 56;
// 14 + 56 = 70 bytes, which reaches just to the end of the last field, the alpha mask in bytes 66
// to 69.
constexpr std::size_t bytesWithAllFields = fileHeaderSize + infoSizeWithAlphaMask;

enum Compression : std::uint32_t { none = 0, runLength8 = 1, masked = 3, maskedWithAlpha = 6 };

using Masks = std::array<std::uint32_t, 4>;

struct Header {
    std::uint32_t dataOffset = 0;
    std::uint32_t infoSize = 0;
    long long width = 0;
    long long height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = none;
    std::optional<Masks> masks;
};

// Reads fields without any check of length, so `bytes` must hold at least bytesWithAllFields.
// Whether the values make sense is left to ofCheckImageSize() and isWhole().
Header parseHeader(const unsigned char* bytes) {
    Header header;
    header.dataOffset = dataOffsetField.in(bytes);
    header.infoSize = infoSizeField.in(bytes);
    // The 12-byte header has 16-bit sides and no compression field, so the defaults of Header stay
    // for the rest.
    if (header.infoSize == oldInfoSize) {
        header.width = oldWidthField.in(bytes);
        header.height = oldHeightField.in(bytes);
        header.bits = oldBitsField.in(bytes);
        return header;
    }
    header.width = static_cast<std::int32_t>(widthField.in(bytes));
    // A negative height means that the rows are stored top first. Only the count matters here,
    // since the sign stays in the file for FreeImage. Widening before taking the absolute value
    // keeps the lowest 32-bit number from overflowing.
    header.height = std::llabs(static_cast<std::int32_t>(heightField.in(bytes)));
    header.bits = bitsField.in(bytes);
    header.compression = compressionField.in(bytes);
    if ((header.compression == masked || header.compression == maskedWithAlpha) &&
        (header.bits == 16 || header.bits == 32)) {
        // With a shorter header and plain masks only three are given, and what follows them is not
        // a mask. Alpha is then 0, which applyMasks() takes as absent.
        const bool hasAlpha =
            header.compression == maskedWithAlpha || header.infoSize >= infoSizeWithAlphaMask;
        header.masks = {maskFields[0].in(bytes), maskFields[1].in(bytes), maskFields[2].in(bytes),
                        hasAlpha ? maskFields[3].in(bytes) : 0};
        // Masked data is laid out like plain rows, so from here on it is measured and passed to
        // FreeImage as such.
        header.compression = none;
    }
    return header;
}

bool isRunLength8(const Header& header) {
    return header.compression == runLength8 && header.bits == 8;
}

long long paddedRowBytes(const Header& header) {
    // Rows are padded to whole groups of four bytes: 3 pixels of 24 bits make 72 bits, and (72 +
    // 31) / 32 * 4 = 12 bytes.
    return (header.width * header.bits + 31) / 32 * 4;
}

bool isWhole(const Header& header, long long fileSize) {
    // ofCheckImageSize() tests only the upper limit, so zero sides and a negative width are turned
    // away here. The data must not begin inside the headers either; the sum is made in 64 bits so
    // that a huge infoSize cannot wrap it.
    if (header.width <= 0 || header.height == 0 ||
        header.dataOffset < std::uint64_t{fileHeaderSize} + header.infoSize) {
        return false;
    }
    // The last row may come without its padding: 3 x 2 pixels of 24 bits need 12 + 9 = 21 bytes.
    // The length of compressed data cannot be told from the header, so only one byte is asked for
    // and expandRuns() finds out whether the rest is there.
    const long long lastRowBytes = (header.width * header.bits + 7) / 8;
    const long long dataBytes = header.compression == none
                                    ? paddedRowBytes(header) * (header.height - 1) + lastRowBytes
                                    : 1;
    return header.dataOffset + dataBytes <= fileSize;
}

void makeHeaderPlain(const Header& header, Bytes& file) {
    if (header.infoSize < plainInfoSize) {
        return;
    }
    const auto plainEnd = file.begin() + fileHeaderSize + plainInfoSize;
    // The data moves forward by as much as is cut out, and its offset with it: a header of 124
    // bytes loses 84, and an offset of 138 becomes 54. isWhole() must have passed, since it proves
    // that the bytes to erase exist.
    file.erase(plainEnd, plainEnd + (header.infoSize - plainInfoSize));
    infoSizeField.set(file, plainInfoSize);
    dataOffsetField.set(file, header.dataOffset - (header.infoSize - plainInfoSize));
    compressionField.set(file, isRunLength8(header) ? none : header.compression);
}

/// Replaces run-length data by plain rows; false when the data ends too soon. Pixels beyond a row's
/// end are dropped: some writers encode its padding too.
bool expandRuns(const Header& header, Bytes& file) {
    enum Escape { endOfRow, endOfImage, jump };
    const long long stride = paddedRowBytes(header);
    Bytes rows(stride * header.height);
    long long x = 0;
    long long y = 0;
    std::size_t at = header.dataOffset;
    // Past the end it gives 0 but still moves `at` on, so that a position beyond the file's size
    // records the shortage.
    const auto next = [&]() -> unsigned char { return at++ < file.size() ? file[at - 1] : 0; };
    const auto put = [&](unsigned char index) {
        // Only x needs a test: the loop below has checked y, and no branch changes y before it
        // calls put().
        if (x < header.width) {
            rows[y * stride + x++] = index;
        }
    };
    while (y < header.height && at <= file.size()) {
        const int count = next();
        const unsigned char value = next();
        if (count > 0) {
            for (int i = 0; i < count; ++i) {
                put(value);
            }
        } else if (value == endOfRow || value == endOfImage) {
            x = 0;
            y = value == endOfRow ? y + 1 : header.height;
        } else if (value == jump) {
            x += next();
            y += next();
        } else {
            // Any other value after a zero count is the number of indices that follow literally.
            // They are padded to an even count, so 5 indices take 6 bytes.
            for (int i = 0; i < value; ++i) {
                put(next());
            }
            at += value % 2;
        }
    }
    // Must be settled before the file is resized, since it compares `at` with the size of the
    // original. The rows then take the place of the runs at the same data offset, behind the
    // untouched palette.
    const bool complete = at <= file.size();
    file.resize(header.dataOffset);
    file.insert(file.end(), rows.begin(), rows.end());
    return complete;
}

ofResult applyMasks(FIBITMAP* bitmap, const Masks& masks, ofPixels& pixels) {
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    if (!pixels.allocate(static_cast<int>(FreeImage_GetWidth(bitmap)), height, OF_PIXELS_RGBA)) {
        return ofOutOfMemory();
    }
    const std::size_t wordSize = FreeImage_GetBPP(bitmap) / 8;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < pixels.getWidth(); ++x) {
            const std::uint32_t word = Field{x * wordSize, wordSize}.in(row);
            const auto channel = [word](std::uint32_t mask, unsigned char ifAbsent) {
                // The mask is itself the largest value its channel can have, so no shift is
                // needed: 0x4000 under the mask 0x7C00 becomes 132 of 255. An absent colour is 0,
                // an absent alpha opaque.
                return mask == 0 ? ifAbsent : ofScaleToByte(word & mask, mask);
            };
            pixels.setColor(x, y,
                            {channel(masks[0], 0), channel(masks[1], 0), channel(masks[2], 0),
                             channel(masks[3], ofColor::limit)});
        }
    }
    return ofResult::success();
}

/// Without masks the fourth byte is alpha to some writers and zero padding to others.
void makeOpaqueIfAlphaIsUnused(ofPixels& pixels) {
    const std::size_t size = std::size_t{4} * pixels.getWidth() * pixels.getHeight();
    unsigned char* values = pixels.getPixels();
    // A single nonzero alpha is enough to keep them all. Only when every one is zero does the
    // second loop make the image opaque.
    for (std::size_t alpha = 3; alpha < size; alpha += 4) {
        if (values[alpha] != 0) {
            return;
        }
    }
    for (std::size_t alpha = 3; alpha < size; alpha += 4) {
        values[alpha] = ofColor::limit;
    }
}

Bytes readStart(std::ifstream& stream, std::size_t size) {
    Bytes bytes(size);
    // The stream was opened at its end, and a file shorter than the first request leaves it in a
    // failed state, so it has to be cleared before the seek. Bytes that could not be read stay
    // zero.
    stream.clear();
    stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    return bytes;
}

} // namespace

ofResult ofDecodeBmp(const std::string& path, int maxSide, ofPixels& pixels) {
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    // A file that did not open gives -1 here and a header of zeros below, which isWhole() refuses.
    const long long fileSize = stream.tellg();
    const Header header = parseHeader(readStart(stream, bytesWithAllFields).data());
    if (ofResult fits = ofCheckImageSize(header.width, header.height, maxSide); !fits) {
        return fits;
    }
    if (fileSize > INT32_MAX || !isWhole(header, fileSize)) {
        return ofDamagedImage("");
    }
    Bytes file = readStart(stream, fileSize);
    if (!stream || (isRunLength8(header) && !expandRuns(header, file))) {
        return ofDamagedImage("");
    }
    makeHeaderPlain(header, file);

    // FreeImage reads from the buffer where it lies, so `file` must outlive `memory` and must not
    // be resized from here on.
    const ofHandle<FIMEMORY, FreeImage_CloseMemory> memory(
        FreeImage_OpenMemory(file.data(), static_cast<DWORD>(file.size())));
    const ofBitmap bitmap(FreeImage_LoadFromMemory(FIF_BMP, memory.get()));
    if (!bitmap) {
        return ofDamagedImage(ofTakeFreeImageMessages());
    }
    if (header.masks) {
        return applyMasks(bitmap.get(), *header.masks, pixels);
    }
    ofResult result = ofPixelsFromBitmap(bitmap.get(), pixels);
    makeOpaqueIfAlphaIsUnused(pixels);
    return result;
}

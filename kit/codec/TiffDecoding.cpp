#include "kit/codec/TiffDecoding.h"

#include "kit/codec/DecodingRules.h"
#include "kit/codec/TiffFile.h"
#include "kit/codec/TiffLayout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

/// Room for a strip or tile: the whole image as CMYK and alpha of 16 bits, and a tile's overhang.
constexpr long long mostBlockBytesPerPixel = 10;
constexpr long long spareBlockBytes = 64 << 20;

/// One strip or tile at a time, with all its planes.
class BlockReader {
public:
    BlockReader(const ofTiffFile& file, const ofTiffLayout& pixelLayout)
        : tiff(file.get()), layout(pixelLayout), tiled(TIFFIsTiled(tiff) != 0),
          blockWidth(file.field<std::uint32_t>(tiled ? TIFFTAG_TILEWIDTH : TIFFTAG_IMAGEWIDTH)),
          blockHeight(file.field<std::uint32_t>(tiled ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP)),
          rowBytes(tiled ? TIFFTileRowSize(tiff) : TIFFScanlineSize(tiff)),
          blockBytes(tiled ? TIFFTileSize(tiff) : TIFFStripSize(tiff)), planes(layout.planes()) {}

    bool blocksSuit(long long pixelCount) const {
        return blockBytes <=
               (pixelCount * mostBlockBytesPerPixel + spareBlockBytes) / layout.planes();
    }

    bool readInto(ofPixels& pixels) {
        if (blockWidth == 0 || blockHeight == 0 || blockBytes <= 0) {
            return false;
        }
        for (long long top = 0; top < pixels.getHeight(); top += blockHeight) {
            for (long long left = 0; left < pixels.getWidth(); left += blockWidth) {
                if (!readBlock(static_cast<int>(left), static_cast<int>(top), pixels)) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    bool readBlock(int left, int top, ofPixels& pixels) {
        const auto height = std::min<long long>(blockHeight, pixels.getHeight() - top);
        const auto width = std::min<long long>(blockWidth, pixels.getWidth() - left);
        std::vector<const unsigned char*> rows;
        for (std::size_t plane = 0; plane < planes.size(); ++plane) {
            planes[plane].resize(blockBytes);
            if (readPlane(left, top, static_cast<std::uint16_t>(plane)) < height * rowBytes) {
                return false;
            }
            rows.push_back(planes[plane].data());
        }
        for (int y = top; y < top + height; ++y) {
            layout.convertRow(rows, width, pixels.getRow(y) + left * sizeof(ofColor));
            for (const unsigned char*& row : rows) {
                row += rowBytes;
            }
        }
        return true;
    }

    tmsize_t readPlane(int left, int top, std::uint16_t plane) {
        // Given a size, the library would read a plain strip past the length that the file states.
        constexpr tmsize_t wholeStrip = -1;
        void* buffer = planes[plane].data();
        return tiled ? TIFFReadTile(tiff, buffer, left, top, 0, plane)
                     : TIFFReadEncodedStrip(tiff, TIFFComputeStrip(tiff, top, plane), buffer,
                                            wholeStrip);
    }

    TIFF* tiff;
    const ofTiffLayout& layout;
    bool tiled;
    std::uint32_t blockWidth;
    std::uint32_t blockHeight;
    tmsize_t rowBytes;
    tmsize_t blockBytes;
    std::vector<std::vector<unsigned char>> planes;
};

/// The library knows the subsampling and the coefficients, and does the conversion itself.
bool readYCbCr(const ofTiffFile& file, ofPixels& pixels) {
    const int width = pixels.getWidth();
    const int height = pixels.getHeight();
    // The library refuses an uncompressed tile whose size is not that of its read buffer, and the
    // buffer that it would make itself is rounded up.
    std::vector<unsigned char> readBuffer;
    if (TIFFIsTiled(file.get()) != 0 &&
        file.field<std::uint16_t>(TIFFTAG_COMPRESSION) == COMPRESSION_NONE) {
        readBuffer.resize(TIFFTileSize(file.get()));
        TIFFReadBufferSetup(file.get(), readBuffer.data(), std::ssize(readBuffer));
    }
    std::vector<std::uint32_t> packed(static_cast<std::size_t>(width) * height);
    // Asked for the orientation that the file has, it leaves the pixels as they are stored.
    if (TIFFReadRGBAImageOriented(file.get(), width, height, packed.data(),
                                  file.field<std::uint16_t>(TIFFTAG_ORIENTATION), 1) == 0) {
        return false;
    }
    unsigned char* to = pixels.getPixels();
    for (const std::uint32_t p : packed) {
        for (const std::uint32_t value : {TIFFGetR(p), TIFFGetG(p), TIFFGetB(p), TIFFGetA(p)}) {
            *to++ = static_cast<unsigned char>(value);
        }
    }
    return true;
}

} // namespace

ofResult ofDecodeTiff(const std::string& path, int maxSide, ofPixels& pixels) {
    ofTiffFile file(path);
    if (!file.sound()) {
        return file.failure();
    }
    // The JBIG library ends the program when it meets a damaged strip.
    if (const auto compression = file.field<std::uint16_t>(TIFFTAG_COMPRESSION);
        compression == COMPRESSION_JBIG || TIFFIsCODECConfigured(compression) == 0) {
        return ofUnsupportedTiff("its compression is JBIG or an unknown one");
    }
    const ofTiffLayout layout(file);
    if (ofResult known = layout.check(); !known) {
        return known;
    }
    const long long width = file.field<std::uint32_t>(TIFFTAG_IMAGEWIDTH);
    const long long height = file.field<std::uint32_t>(TIFFTAG_IMAGELENGTH);
    if (ofResult fits = ofCheckImageSize(width, height, maxSide); !fits) {
        return fits;
    }
    BlockReader reader(file, layout);
    if (!reader.blocksSuit(width * height)) {
        return ofUnsupportedTiff("its tiles or strips are far larger than the image");
    }
    if (!pixels.allocate(static_cast<int>(width), static_cast<int>(height), OF_PIXELS_RGBA)) {
        return ofOutOfMemory();
    }
    const bool read = layout.isYCbCr() ? readYCbCr(file, pixels) : reader.readInto(pixels);
    return read && file.sound() ? ofResult::success() : file.failure();
}

#include "kit/codec/TiffDecoding.h"

#include "kit/codec/DecodingRules.h"
#include "kit/core/Handle.h"

#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

/// The colour channels and, if there is one, alpha.
using Samples = std::array<std::uint32_t, 5>;

template <typename Value>
Value field(TIFF* tiff, std::uint32_t tag) {
    Value value{};
    TIFFGetFieldDefaulted(tiff, tag, &value);
    return value;
}

/// How the samples of one pixel make its colour.
class Layout {
public:
    explicit Layout(TIFF* tiff)
        : photometric(field<std::uint16_t>(tiff, TIFFTAG_PHOTOMETRIC)),
          bits(field<std::uint16_t>(tiff, TIFFTAG_BITSPERSAMPLE)),
          stored(field<std::uint16_t>(tiff, TIFFTAG_SAMPLESPERPIXEL)),
          unsignedSamples(field<std::uint16_t>(tiff, TIFFTAG_SAMPLEFORMAT) == SAMPLEFORMAT_UINT) {
        TIFFGetField(tiff, TIFFTAG_COLORMAP, &palette[0], &palette[1], &palette[2]);
        std::uint16_t extraCount = 0;
        std::uint16_t* extraKinds = nullptr;
        TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds);
        premultiplied = extraCount > 0 && extraKinds[0] == EXTRASAMPLE_ASSOCALPHA;
        hasAlpha = stored > colors() &&
                   (extraCount == 0 || premultiplied || extraKinds[0] == EXTRASAMPLE_UNASSALPHA);
    }

    bool isUnusual(bool tiled) const {
        if (colors() == 0 || stored < colors() || !unsignedSamples || bits < 1 || bits > 16) {
            return false;
        }
        const bool plainRgba = photometric == PHOTOMETRIC_RGB && stored == 4 && !premultiplied;
        const bool plainDepth = bits == 8 || (bits == 1 && stored == 1) ||
                                (bits == 16 && photometric != PHOTOMETRIC_MINISWHITE &&
                                 photometric != PHOTOMETRIC_PALETTE);
        return tiled || !plainDepth || (stored != colors() && !plainRgba);
    }

    int storedSamples() const { return stored; }
    int usedSamples() const { return colors() + (hasAlpha ? 1 : 0); }

    std::uint32_t sampleAt(const unsigned char* row, std::size_t index) const {
        // The library hands out 16-bit samples in the machine's byte order, others as a bit stream.
        if (bits == 16) {
            std::uint16_t sample = 0;
            std::memcpy(&sample, row + index * sizeof sample, sizeof sample);
            return sample;
        }
        const std::size_t end = (index + 1) * bits;
        std::uint32_t window = 0;
        for (std::size_t byte = index * bits / 8; byte * 8 < end; ++byte) {
            window = window << 8 | row[byte];
        }
        return window >> ((8 - end % 8) % 8) & limit();
    }

    ofColor colorOf(const Samples& samples) const {
        const std::uint32_t alpha = hasAlpha ? samples[colors()] : limit();
        const std::uint64_t full = premultiplied && alpha > 0 ? alpha : limit();
        const auto level = [&](int channel) {
            return std::min<std::uint64_t>(samples[channel], full);
        };
        const auto light = [&](int channel) -> unsigned char {
            switch (photometric) {
            case PHOTOMETRIC_MINISWHITE:
                return ofScaleToByte(full - level(0), full);
            case PHOTOMETRIC_MINISBLACK:
                return ofScaleToByte(level(0), full);
            case PHOTOMETRIC_PALETTE:
                return ofScaleToByte(palette[channel][samples[0]], UINT16_MAX);
            case PHOTOMETRIC_SEPARATED:
                return ofScaleToByte((full - level(channel)) * (full - level(3)), full * full);
            default:
                return ofScaleToByte(level(channel), full);
            }
        };
        return {light(0), light(1), light(2), ofScaleToByte(alpha, limit())};
    }

private:
    std::uint32_t limit() const { return (1U << bits) - 1; }

    /// 0 for a colour model that is not handled here.
    int colors() const {
        switch (photometric) {
        case PHOTOMETRIC_MINISWHITE:
        case PHOTOMETRIC_MINISBLACK:
            return 1;
        case PHOTOMETRIC_PALETTE:
            return palette[0] != nullptr ? 1 : 0;
        case PHOTOMETRIC_RGB:
            return 3;
        case PHOTOMETRIC_SEPARATED:
            return 4;
        default:
            return 0;
        }
    }

    int photometric;
    int bits;
    int stored;
    bool unsignedSamples;
    bool premultiplied = false;
    bool hasAlpha = false;
    std::array<std::uint16_t*, 3> palette{};
};

/// One strip or tile at a time, with all its planes.
class BlockReader {
public:
    BlockReader(TIFF* file, const Layout& pixelLayout)
        : tiff(file), layout(pixelLayout), tiled(TIFFIsTiled(tiff) != 0),
          planar(field<std::uint16_t>(tiff, TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE),
          blockWidth(field<std::uint32_t>(tiff, tiled ? TIFFTAG_TILEWIDTH : TIFFTAG_IMAGEWIDTH)),
          blockHeight(
              field<std::uint32_t>(tiff, tiled ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP)),
          rowBytes(tiled ? TIFFTileRowSize(tiff) : TIFFScanlineSize(tiff)),
          blockBytes(tiled ? TIFFTileSize(tiff) : TIFFStripSize(tiff)),
          planes(planar ? layout.usedSamples() : 1) {}

    bool readInto(ofPixels& pixels) {
        if (blockWidth == 0 || blockHeight == 0 || blockBytes <= 0 || blockBytes > INT32_MAX) {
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
        const auto rows = std::min<long long>(blockHeight, pixels.getHeight() - top);
        const auto columns = std::min<long long>(blockWidth, pixels.getWidth() - left);
        for (std::size_t plane = 0; plane < planes.size(); ++plane) {
            planes[plane].resize(blockBytes);
            if (readPlane(left, top, static_cast<std::uint16_t>(plane)) < rows * rowBytes) {
                return false;
            }
        }
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                pixels.setColor(left + x, top + y, layout.colorOf(samplesAt(x, y)));
            }
        }
        return true;
    }

    tmsize_t readPlane(int left, int top, std::uint16_t plane) {
        void* buffer = planes[plane].data();
        return tiled ? TIFFReadTile(tiff, buffer, left, top, 0, plane)
                     : TIFFReadEncodedStrip(tiff, TIFFComputeStrip(tiff, top, plane), buffer,
                                            blockBytes);
    }

    Samples samplesAt(std::size_t x, int y) const {
        Samples samples{};
        for (int i = 0; i < layout.usedSamples(); ++i) {
            const unsigned char* row = planes[planar ? i : 0].data() + y * rowBytes;
            samples[i] = layout.sampleAt(row, planar ? x : x * layout.storedSamples() + i);
        }
        return samples;
    }

    TIFF* tiff;
    const Layout& layout;
    bool tiled;
    bool planar;
    std::uint32_t blockWidth;
    std::uint32_t blockHeight;
    tmsize_t rowBytes;
    tmsize_t blockBytes;
    std::vector<std::vector<unsigned char>> planes;
};

} // namespace

std::optional<ofResult> ofDecodeUnusualTiff(const std::string& path, int maxSide,
                                            ofPixels& pixels) {
    // "m": not mapped, so that a file cut short under our feet is an error and not a crash.
    const ofHandle<TIFF, TIFFClose> tiff(TIFFOpen(path.c_str(), "rm"));
    if (!tiff) {
        return ofDamagedImage("");
    }
    const Layout layout(tiff.get());
    if (!layout.isUnusual(TIFFIsTiled(tiff.get()) != 0)) {
        return std::nullopt;
    }
    const auto width = field<std::uint32_t>(tiff.get(), TIFFTAG_IMAGEWIDTH);
    const auto height = field<std::uint32_t>(tiff.get(), TIFFTAG_IMAGELENGTH);
    if (ofResult fits = ofCheckImageSize(width, height, maxSide); !fits) {
        return fits;
    }
    if (!pixels.allocate(static_cast<int>(width), static_cast<int>(height), OF_PIXELS_RGBA)) {
        return ofOutOfMemory();
    }
    return BlockReader(tiff.get(), layout).readInto(pixels) ? ofResult::success()
                                                            : ofDamagedImage("");
}

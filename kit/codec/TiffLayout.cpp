/*
 * Works out from a TIFF's tags how its samples make colours, and turns rows of them into RGBA
 * bytes. The constructor gathers the tags once and nothing changes afterwards. check() has to
 * succeed before any row is converted, because the sample arithmetic and the palette lookup rely
 * on the ranges it enforces. For each pixel convertRow() then collects samples through sampleAt()
 * and has colorOf() scale them, unless a plain copy will do.
 */
#include "kit/codec/TiffLayout.h"

#include "kit/codec/DecodingRules.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int mostBits = 16;

/// Empty when the file has none.
std::vector<ofColor> readPalette(TIFF* tiff, int bits) {
    std::array<std::uint16_t*, 3> channels{};
    // The depth is tested first because it sets the table's size in the shift below.
    if (bits > mostBits ||
        TIFFGetField(tiff, TIFFTAG_COLORMAP, &channels[0], &channels[1], &channels[2]) == 0) {
        return {};
    }
    // Writers widen an 8-bit value by 257, by 256 or not at all; none of these may be rounded.
    const std::size_t size = std::size_t{1} << bits;
    // One large entry settles it for the whole table. 200 widened to 51400 or 51200 gives 200
    // again after the shift by 8, while a table that stays within 255 is taken as it is.
    const bool widened = std::any_of(channels.begin(), channels.end(), [size](const auto* values) {
        return *std::max_element(values, values + size) > UINT8_MAX;
    });
    std::vector<ofColor> palette(size);
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = [&](int channel) {
            return static_cast<unsigned char>(channels[channel][i] >> (widened ? 8 : 0));
        };
        palette[i] = {byte(0), byte(1), byte(2)};
    }
    return palette;
}

} // namespace

// The order of the members matters: photometric gets its 0 before the first initialiser lets
// libtiff overwrite it, and bits is set before the palette is read with it.
ofTiffLayout::ofTiffLayout(const ofTiffFile& file)
    : namesPhotometric(TIFFGetField(file.get(), TIFFTAG_PHOTOMETRIC, &photometric) != 0),
      bits(file.field<std::uint16_t>(TIFFTAG_BITSPERSAMPLE)),
      stored(file.field<std::uint16_t>(TIFFTAG_SAMPLESPERPIXEL)),
      sampleFormat(file.field<std::uint16_t>(TIFFTAG_SAMPLEFORMAT)),
      inkSet(file.field<std::uint16_t>(TIFFTAG_INKSET)),
      planar(file.field<std::uint16_t>(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE),
      palette(readPalette(file.get(), bits)) {
    std::uint16_t columnsPerChroma = 0;
    TIFFGetField(file.get(), TIFFTAG_YCBCRSUBSAMPLING, &columnsPerChroma, &rowsPerChroma);
    std::uint16_t extraCount = 0;
    std::uint16_t* extraKinds = nullptr;
    TIFFGetField(file.get(), TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds);
    premultiplied = extraCount > 0 && extraKinds[0] == EXTRASAMPLE_ASSOCALPHA;
    // A surplus sample that no tag describes counts as alpha, but one whose first listed kind is
    // neither sort of alpha is ignored.
    hasAlpha = stored > colors() &&
               (extraCount == 0 || premultiplied || extraKinds[0] == EXTRASAMPLE_UNASSALPHA);
}

ofResult ofTiffLayout::check() const {
    if (colors() == 0) {
        return ofUnsupportedTiff("its colours are not grey, palette, RGB, CMYK or YCbCr");
    }
    if ((sampleFormat != SAMPLEFORMAT_UINT && sampleFormat != SAMPLEFORMAT_VOID) || bits < 1 ||
        bits > mostBits) {
        return ofUnsupportedTiff("its samples are not unsigned whole numbers of 1 to 16 bits");
    }
    // A missing photometric tag leaves 0, which is also the value of PHOTOMETRIC_MINISWHITE, so
    // colors() alone would not notice it.
    if (!namesPhotometric || stored < colors() ||
        (photometric == PHOTOMETRIC_PALETTE && palette.empty())) {
        return ofDamagedImage("its tags do not say how its samples make colours");
    }
    if (isYCbCr() && (bits != 8 || stored != colors())) {
        return ofUnsupportedTiff("its YCbCr is not three samples of 8 bits");
    }
    // The library converts these wrongly at the image's right border.
    if (isYCbCr() && rowsPerChroma == 4) {
        return ofUnsupportedTiff("its YCbCr is subsampled over four rows");
    }
    return ofResult::success();
}

void ofTiffLayout::convertRow(const std::vector<const unsigned char*>& rows, std::size_t count,
                              unsigned char* rgba) const {
    // The usual kind of file needs no arithmetic, and is several times faster without it.
    if (photometric == PHOTOMETRIC_RGB && bits == 8 && !planar && !premultiplied) {
        const unsigned char* from = rows.front();
        // Stepping by the stored count skips extra samples that are not used.
        for (std::size_t x = 0; x < count; ++x, from += stored, rgba += sizeof(ofColor)) {
            std::memcpy(rgba, from, 3);
            rgba[3] = hasAlpha ? from[3] : ofColor::limit;
        }
        return;
    }
    // At most five, for CMYK with alpha, which is what Samples holds.
    const int used = usedSamples();
    for (std::size_t x = 0; x < count; ++x, rgba += sizeof(ofColor)) {
        Samples samples{};
        for (int i = 0; i < used; ++i) {
            // A plane's row has one sample per pixel, while a shared row interleaves them: with 4
            // stored, sample 1 of pixel 2 is at index 9.
            samples[i] = planar ? sampleAt(rows[i], x) : sampleAt(rows.front(), x * stored + i);
        }
        const ofColor color = colorOf(samples);
        std::memcpy(rgba, &color, sizeof color);
    }
}

int ofTiffLayout::colors() const {
    switch (photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_PALETTE:
        return 1;
    case PHOTOMETRIC_RGB:
    case PHOTOMETRIC_YCBCR:
        return 3;
    case PHOTOMETRIC_SEPARATED:
        return inkSet == INKSET_CMYK ? 4 : 0;
    default:
        return 0;
    }
}

std::uint32_t ofTiffLayout::sampleAt(const unsigned char* row, std::size_t index) const {
    // The library hands out 16-bit samples in the machine's byte order, others as a bit stream.
    if (bits == 16) {
        std::uint16_t sample = 0;
        std::memcpy(&sample, row + index * sizeof sample, sizeof sample);
        return sample;
    }
    // Gathers the bytes that the sample touches, then drops the bits after it and masks those
    // before it. For 12 bits, index 0 ends at bit 12, so bytes 0 and 1 are read and shifted right
    // by 4. Index 1 ends at bit 24, on a byte border, where the outer remainder makes the shift 0
    // instead of 8.
    const std::size_t end = (index + 1) * bits;
    std::uint32_t window = 0;
    for (std::size_t byte = index * bits / 8; byte * 8 < end; ++byte) {
        window = window << 8 | row[byte];
    }
    return window >> ((8 - end % 8) % 8) & limit();
}

ofColor ofTiffLayout::colorOf(const Samples& samples) const {
    const std::uint32_t alpha = hasAlpha ? samples[colors()] : limit();
    const unsigned char opacity = hasAlpha ? ofScaleToByte(alpha, limit()) : ofColor::limit;
    // Premultiplied colours reach only as far as alpha, so scaling against alpha undoes the
    // multiplication: 64 under an alpha of 128 is half strength. Alpha 0 falls back to the full
    // range, which keeps the scale from being zero.
    const std::uint64_t full = premultiplied && alpha > 0 ? alpha : limit();
    // Capped, since a premultiplied sample above its alpha would make the unsigned subtractions
    // below wrap around.
    const auto level = [&](int channel) { return std::min<std::uint64_t>(samples[channel], full); };
    switch (photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK: {
        const unsigned char grey =
            ofScaleToByte(photometric == PHOTOMETRIC_MINISWHITE ? full - level(0) : level(0), full);
        return {grey, grey, grey, opacity};
    }
    case PHOTOMETRIC_PALETTE: {
        // In range, as a sample of `bits` bits is below the palette's size of 2 to the power of
        // `bits`.
        const ofColor entry = palette[samples[0]];
        return {entry.r, entry.g, entry.b, opacity};
    }
    case PHOTOMETRIC_SEPARATED: {
        const auto light = [&](int ink) {
            // Each ink and black dim the light in turn. With 8 bits, ink 51 and no black give 204
            // * 255 out of 255 * 255, or four fifths.
            return ofScaleToByte((full - level(ink)) * (full - level(3)), full * full);
        };
        return {light(0), light(1), light(2), opacity};
    }
    default:
        return {ofScaleToByte(level(0), full), ofScaleToByte(level(1), full),
                ofScaleToByte(level(2), full), opacity};
    }
}

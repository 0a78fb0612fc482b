// How the samples of a TIFF file's pixels make their colours.
#pragma once

#include "kit/codec/TiffFile.h"
#include "kit/core/Color.h"
#include "kit/core/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class ofTiffLayout {
public:
    explicit ofTiffLayout(const ofTiffFile& file);

    /// Refuses what cannot be decoded rightly. Nothing else may be asked of a refused layout.
    ofResult check() const;

    bool isYCbCr() const { return photometric == PHOTOMETRIC_YCBCR; }

    /// How many separately stored planes a pixel's colour comes from.
    int planes() const { return planar ? usedSamples() : 1; }

    /// Turns `count` pixels, given as a row from each plane, into 8-bit RGBA. Not for YCbCr.
    void convertRow(const std::vector<const unsigned char*>& rows, std::size_t count,
                    unsigned char* rgba) const;

private:
    /// The colour channels and, if there is one, alpha.
    using Samples = std::array<std::uint32_t, 5>;

    std::uint32_t limit() const { return (1U << bits) - 1; }
    /// 0 for a colour model that is not handled here.
    int colors() const;
    int usedSamples() const { return colors() + (hasAlpha ? 1 : 0); }
    std::uint32_t sampleAt(const unsigned char* row, std::size_t index) const;
    ofColor colorOf(const Samples& samples) const;

    std::uint16_t photometric = 0;
    bool namesPhotometric;
    int bits;
    int stored;
    int sampleFormat;
    int inkSet;
    bool planar;
    std::uint16_t rowsPerChroma = 0;
    bool premultiplied = false;
    bool hasAlpha = false;
    std::vector<ofColor> palette;
};

// The cut, in source pixels with y pointing down.
#pragma once

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// The rows that are cut out: [top(), bottom()).
struct CutBand {
    int centre = 0;
    int halfHeight = 100;

    int top() const { return centre - halfHeight; }
    int bottom() const { return centre + halfHeight; }
    int height() const { return 2 * halfHeight; }
};

/// The strip that takes the band's place. In the output it starts at the band's top row.
struct SeamBand {
    int halfHeight = 20;

    int height() const { return 2 * halfHeight; }
};

struct PixelPoint {
    int x = 0;
    int y = 0;
};

constexpr int leastBandHalfHeight = 10;

/// A shorter image has no room for a band.
constexpr int leastImageHeight = 2 * leastBandHalfHeight;

/// Brings the band inside an image of at least leastImageHeight rows, and the seam inside the band.
void clampCut(int imageHeight, CutBand& band, SeamBand& seam);

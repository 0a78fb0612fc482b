/*
 * Clamps the centre, then the band, then the seam, as each limit uses the value just fixed; under
 * 20 rows the bounds would cross.
 */
#include "src/app/CutGeometry.h"

#include <algorithm>

void clampCut(int imageHeight, CutBand& band, SeamBand& seam) {
    band.centre = std::clamp(band.centre, leastBandHalfHeight, imageHeight - leastBandHalfHeight);
    band.halfHeight = std::clamp(band.halfHeight, leastBandHalfHeight,
                                 std::min(band.centre, imageHeight - band.centre));
    seam.halfHeight = std::clamp(seam.halfHeight, 0, band.halfHeight);
}

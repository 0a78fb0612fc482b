// Telling beforehand that an edge would take too long to fill. Once begun, a fill cannot be
// stopped.
#pragma once

#include "src/divider/SVGpoint.h"

#include <vector>

/// Goes by the boxes around the steps, not by true crossings, so that it holds for every fit.
bool isTooTangled(const std::vector<const SVGpoint*>& edge);

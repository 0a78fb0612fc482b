// The grammar of a path's d attribute.
#pragma once

#include "kit/svg/Outline.h"

#include <string_view>

namespace svg {

/// Raises ContentError for malformed data.
Outline parsePathData(std::string_view data);

} // namespace svg

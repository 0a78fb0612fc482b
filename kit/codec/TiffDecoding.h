// The TIFF layouts that FreeImage refuses or gets wrong: alpha on grey, palette or CMYK,
// premultiplied alpha, white-is-zero greys, tiles, and depths such as 2 or 12 bits. Their samples
// come straight from the TIFF library beneath it.
#pragma once

#include "kit/core/Pixels.h"
#include "kit/core/Result.h"

#include <optional>
#include <string>

/// No result means that the file is not of such a layout and is FreeImage's to decode.
std::optional<ofResult> ofDecodeUnusualTiff(const std::string& path, int maxSide, ofPixels& pixels);

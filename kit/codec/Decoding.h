// Reading an image file into pixels.
#pragma once

#include "kit/core/Pixels.h"
#include "kit/core/Result.h"

#include <string>

/// Decodes a PNG, JPEG, TIFF or BMP file, told by its content, to 8-bit RGBA with the values as
/// stored. A JPEG is turned upright. A side above `maxSide` is refused from the header alone.
ofResult ofDecodeImage(const std::string& path, int maxSide, ofPixels& pixels);

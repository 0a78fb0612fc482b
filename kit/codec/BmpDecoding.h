// BMP files. FreeImage refuses the longer headers and the 8-bit runs that editors write today,
// ignores channel masks and accepts a file that is cut short, so the file is made plain for it.
#pragma once

#include "kit/core/Pixels.h"
#include "kit/core/Result.h"

#include <string>

ofResult ofDecodeBmp(const std::string& path, int maxSide, ofPixels& pixels);

// TIFF files, read through libtiff alone: FreeImage misreads many layouts and crashes on others.
#pragma once

#include "kit/core/Pixels.h"
#include "kit/core/Result.h"

#include <string>

/// Gives the first page as it is stored, whatever its orientation tag says.
ofResult ofDecodeTiff(const std::string& path, int maxSide, ofPixels& pixels);

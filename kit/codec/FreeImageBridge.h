// FreeImage's start-up and messages, and the way between its bitmaps and our pixels.
#pragma once

#include "kit/core/Handle.h"
#include "kit/core/Pixels.h"
#include "kit/core/Result.h"

#include <FreeImage.h>

#include <string>

using ofBitmap = ofHandle<FIBITMAP, FreeImage_Unload>;

/// Does its work once in the process.
void ofInitFreeImage();

/// What FreeImage has complained of since the last call; empty when nothing.
std::string ofTakeFreeImageMessages();

/// A bitmap of the same size and depth, with the channels in the order in which they stand. Null,
/// after an error line, when there is no memory for it.
template <typename Channel>
ofBitmap getBmpFromPixels(const ofPixels_<Channel>& pixels);

/// Makes 8-bit RGBA of any bitmap of whole-number samples.
ofResult ofPixelsFromBitmap(FIBITMAP* bitmap, ofPixels& pixels);

// Writes pixels to an image file. The templates exist for `unsigned char`, `unsigned short` and
// `float` channels.
#pragma once

#include "kit/codec/FreeImageBridge.h"
#include "kit/core/Pixels.h"
#include "kit/core/Result.h"

#include <string>

/// Only JPEG files take notice of it.
enum ofImageQualityType : int {
    OF_IMAGE_QUALITY_BEST,
    OF_IMAGE_QUALITY_HIGH,
    OF_IMAGE_QUALITY_MEDIUM,
    OF_IMAGE_QUALITY_LOW,
    OF_IMAGE_QUALITY_WORST,
};

/// Creates the file's folder if need be; a relative name lies in the data folder. A failure is
/// logged and leaves an earlier file as it was. `pixels` holds the same bytes afterwards.
template <typename Channel>
ofResult saveImage(ofPixels_<Channel>& pixels, std::string fileName, ofImageQualityType quality);

/// The format that saveImage gives a file: that of its present content, or else of its name.
FREE_IMAGE_FORMAT formatForSaving(const std::string& fileName);

/// A standard 24-bit bitmap of the pixels, without their alpha; null when memory is short.
template <typename Channel>
ofBitmap getBmp24FromPixels32(const ofPixels_<Channel>& pixels);

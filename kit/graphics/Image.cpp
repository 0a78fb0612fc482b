/*
 * Loads a picture in two steps, decoding the file into pixels and then filling the texture from
 * them, and empties both if either step fails.
 */
#include "kit/graphics/Image.h"

#include "kit/codec/Decoding.h"
#include "kit/core/Log.h"
#include "kit/core/Strings.h"

ofResult ofImage::loadImage(const std::string& path) {
    clear();
    ofResult result = ofDecodeImage(path, ofGetMaxImageSide(), pixels);
    if (result && !texture.loadData(pixels)) {
        result = ofResult::failure(ofNoGraphicsMemoryFor(getWidth(), getHeight()));
    }
    // The reason must be complete before clear(), because getWidth() and getHeight() read the
    // pixels that it empties.
    if (!result) {
        clear();
        ofLogError("ofImage") << "loadImage(): couldn't load image from \"" << path << '"';
    }
    return result;
}

void ofImage::clear() {
    pixels.clear();
    texture.clear();
}

std::string ofNoGraphicsMemoryFor(int width, int height) {
    return "the graphics driver has no room for " + ofSizeToString(width, height) +
           " pixels (its limit is " + std::to_string(ofGetMaxImageSide()) +
           " pixels a side, memory permitting)";
}

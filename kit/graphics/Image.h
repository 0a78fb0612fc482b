// Pixels in main memory together with the texture that shows them.
#pragma once

#include "kit/core/Pixels.h"
#include "kit/core/Result.h"
#include "kit/graphics/Texture.h"

#include <string>

class ofImage {
public:
    /// Decodes the file and makes its texture. A failure is logged and leaves the image empty.
    ofResult loadImage(const std::string& path);

    void clear();

    int getWidth() const { return pixels.getWidth(); }
    int getHeight() const { return pixels.getHeight(); }

    ofTexture& getTextureReference() { return texture; }
    void draw(float x, float y) const { texture.draw(x, y); }

private:
    ofPixels pixels;
    ofTexture texture;
};

/// The reason to give when the driver has no room for something of this size.
std::string ofNoGraphicsMemoryFor(int width, int height);

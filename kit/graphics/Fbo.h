// An off-screen frame buffer, multisampled on request.
#pragma once

#include "kit/core/Color.h"
#include "kit/graphics/Gl.h"
#include "kit/graphics/Renderer.h"
#include "kit/graphics/Texture.h"

#include <optional>

/// A buffer that has only been cleared takes no memory: it gets its storage when something is drawn
/// into it or read from it, or from reserveStorage(), which is how a caller learns of a failure.
class ofFbo final : private ofRenderTarget {
public:
    /// `format` is GL_RGB or GL_RGBA. A sample count above the driver's maximum is lowered to it.
    void allocate(int newWidth, int newHeight, GLenum newFormat, int numSamples);

    /// Tries ever fewer samples before it gives up. Drawing into a buffer without storage is lost.
    [[nodiscard]] bool reserveStorage();

    /// Drawing goes into the buffer until end(), with y = 0 in its first row.
    void begin();
    void end();

    int getWidth() const { return width; }
    int getHeight() const { return height; }

    /// The colour texture with all samples resolved; empty when there is no storage.
    ofTexture& getTextureReference();

    /// Draws the buffer at its own size, multiplied by the current colour.
    void draw(float x, float y);

private:
    struct Region {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool empty() const { return left == right || top == bottom; }
        bool contains(const Region& other) const {
            return other.left >= left && other.top >= top && other.right <= right &&
                   other.bottom <= bottom;
        }
    };

    std::optional<GLuint> beginChange() override;
    bool postponeClear(ofColor color) override;

    bool makeTextureStorage();
    bool makeSampleStorage(int count);
    Region visibleRegion(float x, float y) const;
    void resolve(const Region& needed);

    int width = 0;
    int height = 0;
    GLenum format = GL_RGBA;
    int samples = 0;
    ofColor postponedClear{0, 0, 0, 0};

    ofTexture texture;
    ofGlObject<ofGlKind::framebuffer> textureFramebuffer;
    ofGlObject<ofGlKind::renderbuffer> sampleBuffer;
    ofGlObject<ofGlKind::framebuffer> sampleFramebuffer;
    /// Where the texture is up to date with the samples.
    Region resolved;
};

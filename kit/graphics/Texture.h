// A rectangle texture, addressed in pixels, with 8 bits a channel.
#pragma once

#include "kit/core/Geometry.h"
#include "kit/core/Pixels.h"
#include "kit/graphics/Gl.h"

class ofTexture {
public:
    ofTexture() = default;
    ofTexture(const ofTexture&) = delete;
    ofTexture& operator=(const ofTexture&) = delete;
    ~ofTexture();

    /// `format` is GL_RGB or GL_RGBA, and so are the packed rows of `data`, if given. Leaves the
    /// texture empty and returns false when the driver cannot make it.
    [[nodiscard]] bool allocate(int newWidth, int newHeight, GLenum newFormat,
                                const unsigned char* data = nullptr);

    /// Allocates from pixels of three or four channels.
    [[nodiscard]] bool loadData(const ofPixels& pixels);

    /// Copies what has been drawn into the window, bottom row first.
    [[nodiscard]] bool loadScreenData(int windowWidth, int windowHeight);

    /// Re-allocates `pixels` to the texture's size and channels and fills them, first row first.
    [[nodiscard]] bool readToPixels(ofPixels& pixels) const;

    void clear();

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    GLuint getName() const { return name.get(); }

    /// GL_NEAREST, which it starts with and which copies pixels exactly, or GL_LINEAR.
    void setTextureFilter(GLint filter);

    /// A rectangle texture cannot repeat: that request leaves the axis clamped to its edge.
    void setTextureWrap(GLint horizontal, GLint vertical);

    /// Between these two, immediate-mode GL drawing is textured and the kit's own must wait.
    void bind() const;
    void unbind() const;

    /// Draws the whole texture, multiplied by the current colour.
    void draw(float x, float y) const;
    void draw(const ofRectangle& area) const;

private:
    void setParameter(GLenum parameter, GLint value);

    ofGlObject<ofGlKind::texture> name;
    int width = 0;
    int height = 0;
    GLenum format = GL_RGBA;
};

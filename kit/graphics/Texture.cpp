/*
 * Owns one GL texture with its size and format, and draws it by adding a quad to the renderer's
 * batch. A waiting quad knows the texture only by name, so changing its parameters, reading it
 * back or deleting it flushes first. allocate() starts from clear() and records the size only on
 * success, so a texture without storage has no name and a size of 0, and draw() skips it.
 */
#include "kit/graphics/Texture.h"

#include "kit/graphics/Renderer.h"

// Clearing a texture that has a name goes through the renderer, so such a texture must be
// destroyed before the renderer is.
ofTexture::~ofTexture() {
    clear();
}

bool ofTexture::allocate(int newWidth, int newHeight, GLenum newFormat, const unsigned char* data) {
    clear();
    ofGlCheck check;
    name = ofGlGenerate<ofGlKind::texture>(glGenTextures);
    // GL itself starts a rectangle texture with linear filtering, so the filter has to be set for
    // each new name.
    setTextureFilter(GL_NEAREST);
    glBindTexture(GL_TEXTURE_RECTANGLE, name.get());
    glTexImage2D(GL_TEXTURE_RECTANGLE, 0, newFormat == GL_RGBA ? GL_RGBA8 : GL_RGB8, newWidth,
                 newHeight, 0, newFormat, GL_UNSIGNED_BYTE, data);
    if (!check.passed()) {
        clear();
        return false;
    }
    width = newWidth;
    height = newHeight;
    format = newFormat;
    return true;
}

bool ofTexture::loadData(const ofPixels& pixels) {
    // Pixels with fewer than three channels are refused before allocate() runs, which leaves the
    // present texture as it was.
    return pixels.getNumChannels() >= 3 &&
           allocate(pixels.getWidth(), pixels.getHeight(),
                    pixels.getNumChannels() == 4 ? GL_RGBA : GL_RGB, pixels.getPixels());
}

bool ofTexture::loadScreenData(int windowWidth, int windowHeight) {
    ofGetRenderer().flush();
    // A texture of the right size is reused along with its format; any other is replaced by an RGB
    // one.
    if ((width != windowWidth || height != windowHeight) &&
        !allocate(windowWidth, windowHeight, GL_RGB)) {
        return false;
    }
    // Selects the window as the source, even while drawing goes to another target. GL counts
    // window rows from the bottom, hence the order of the rows.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_RECTANGLE, name.get());
    glCopyTexSubImage2D(GL_TEXTURE_RECTANGLE, 0, 0, 0, 0, 0, width, height);
    return true;
}

bool ofTexture::readToPixels(ofPixels& pixels) const {
    if (!pixels.allocate(width, height, format == GL_RGBA ? OF_PIXELS_RGBA : OF_PIXELS_RGB)) {
        return false;
    }
    ofGetRenderer().flush();
    // The software renderer does not always wait for drawing that is under way, and would hand out
    // the texture's earlier content.
    glFinish();
    ofGlCheck check;
    glBindTexture(GL_TEXTURE_RECTANGLE, name.get());
    glGetTexImage(GL_TEXTURE_RECTANGLE, 0, format, GL_UNSIGNED_BYTE, pixels.getPixels());
    return check.passed();
}

void ofTexture::clear() {
    // Without a name no quad can refer to the texture, and skipping the flush lets an empty one be
    // cleared or destroyed when there is no renderer.
    if (name) {
        ofGetRenderer().flush();
    }
    name = {};
    width = 0;
    height = 0;
}

void ofTexture::setTextureFilter(GLint filter) {
    setParameter(GL_TEXTURE_MIN_FILTER, filter);
    setParameter(GL_TEXTURE_MAG_FILTER, filter);
}

void ofTexture::setTextureWrap(GLint horizontal, GLint vertical) {
    // GL rejects GL_REPEAT for rectangle textures, so it is replaced before it gets there.
    const auto allowed = [](GLint mode) { return mode == GL_REPEAT ? GL_CLAMP_TO_EDGE : mode; };
    setParameter(GL_TEXTURE_WRAP_S, allowed(horizontal));
    setParameter(GL_TEXTURE_WRAP_T, allowed(vertical));
}

void ofTexture::bind() const {
    ofGetRenderer().beginDirectDrawing(name.get());
}

void ofTexture::unbind() const {
    ofGetRenderer().endDirectDrawing();
}

void ofTexture::draw(float x, float y) const {
    draw({x, y, static_cast<float>(width), static_cast<float>(height)});
}

void ofTexture::draw(const ofRectangle& area) const {
    if (!name) {
        return;
    }
    ofRenderer& renderer = ofGetRenderer();
    const ofColor tint = renderer.style.color;
    // Rectangle textures are addressed in pixels, so the far corner is (width, height) rather than
    // (1, 1).
    const auto u = static_cast<float>(width);
    const auto v = static_cast<float>(height);
    // Without an alpha channel and with a tint of full alpha, nothing behind shows through. A
    // fainter tint needs blending and so starts another batch.
    const ofMaterial material{name.get(), format == GL_RGB && tint.a == ofColor::limit};
    renderer.addQuad(material, {{{{area.x, area.y}, {0, 0}, tint},
                                 {{area.right(), area.y}, {u, 0}, tint},
                                 {{area.right(), area.bottom()}, {u, v}, tint},
                                 {{area.x, area.bottom()}, {0, v}, tint}}});
}

void ofTexture::setParameter(GLenum parameter, GLint value) {
    // A filter or wrap mode belongs to the texture and applies when it is drawn; waiting quads
    // must be drawn with the old one. The texture stays bound afterwards.
    ofGetRenderer().flush();
    glBindTexture(GL_TEXTURE_RECTANGLE, name.get());
    glTexParameteri(GL_TEXTURE_RECTANGLE, parameter, value);
}

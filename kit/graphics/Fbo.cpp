/*
 * Keeps an off-screen picture in a texture, with an optional multisampled buffer in front of it.
 * allocate() only notes the wishes; the first drawing or reading goes through reserveStorage(),
 * which makes the GL objects and carries out the clear that was put off. The renderer asks
 * beginChange() for the frame buffer to draw into, and that marks the texture as out of date.
 * Reading goes through resolve(), which copies samples to the texture where they are needed and
 * not yet copied.
 */
#include "kit/graphics/Fbo.h"

#include "kit/core/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Framebuffer = ofGlObject<ofGlKind::framebuffer>;

// Leaves the new frame buffer bound, which the attachment calls and the completeness check after
// it rely on.
Framebuffer bindNewFramebuffer() {
    Framebuffer framebuffer = ofGlGenerate<ofGlKind::framebuffer>(glGenFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
    return framebuffer;
}

bool boundFramebufferIsComplete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

} // namespace

void ofFbo::allocate(int newWidth, int newHeight, GLenum newFormat, int numSamples) {
    // An empty textureFramebuffer is the sign that there is no storage, so letting go of the old
    // objects makes the next use build new ones with the values noted below.
    sampleFramebuffer = {};
    sampleBuffer = {};
    textureFramebuffer = {};
    texture.clear();
    postponedClear = {0, 0, 0, 0};

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    if (numSamples > maxSamples) {
        ofLogWarning("ofFbo") << "allocate(): lowering " << numSamples
                              << " samples to the driver's maximum of " << maxSamples;
    }
    width = newWidth;
    height = newHeight;
    format = newFormat;
    samples = std::min(numSamples, maxSamples);
}

bool ofFbo::reserveStorage() {
    if (textureFramebuffer) {
        return true;
    }
    if (!makeTextureStorage()) {
        texture.clear();
        ofLogError("ofFbo") << "couldn't get storage for " << width << " x " << height << " pixels";
        return false;
    }
    // Halves the count until the driver accepts it: 8, 4, 2. At 1 the loop ends without a sample
    // buffer, and drawing goes straight into the texture.
    for (; samples > 1 && !makeSampleStorage(samples); samples /= 2) {
        ofLogWarning("ofFbo") << "couldn't get storage for " << samples << " samples, trying fewer";
    }
    // beginChange() calls reserveStorage() again, but textureFramebuffer is set by now, so that
    // call returns at once and the optional holds a name. New storage has undefined content, hence
    // the clear.
    glBindFramebuffer(GL_FRAMEBUFFER, *beginChange());
    ofGlClear(postponedClear);
    return true;
}

void ofFbo::begin() {
    ofGetRenderer().pushTarget(*this, width, height);
}

void ofFbo::end() {
    ofGetRenderer().popTarget();
}

ofTexture& ofFbo::getTextureReference() {
    if (reserveStorage()) {
        resolve({0, 0, width, height});
    }
    return texture;
}

void ofFbo::draw(float x, float y) {
    if (!reserveStorage()) {
        return;
    }
    // Without samples the texture is itself what was drawn into, and there is nothing to copy.
    if (sampleFramebuffer) {
        resolve(visibleRegion(x, y));
    }
    texture.draw(x, y);
}

std::optional<GLuint> ofFbo::beginChange() {
    if (!reserveStorage()) {
        return std::nullopt;
    }
    // Whatever is drawn next makes the copied part stale, so none of it counts as up to date any
    // more.
    resolved = {};
    return (sampleFramebuffer ? sampleFramebuffer : textureFramebuffer).get();
}

// Returns true while there is no storage, when noting the colour is all that a clear takes.
// Afterwards it returns false, because reserveStorage() uses the noted colour only when it makes
// the storage.
bool ofFbo::postponeClear(ofColor color) {
    postponedClear = color;
    return !textureFramebuffer;
}

bool ofFbo::makeTextureStorage() {
    if (!texture.allocate(width, height, format)) {
        return false;
    }
    ofGlCheck check;
    Framebuffer framebuffer = bindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_RECTANGLE,
                           texture.getName(), 0);
    const bool complete = boundFramebufferIsComplete();
    // passed() stands first so that the GL errors are taken even when the frame buffer is
    // incomplete. On failure the local owner deletes the frame buffer.
    if (!check.passed() || !complete) {
        return false;
    }
    textureFramebuffer = std::move(framebuffer);
    return true;
}

// The members are set only after everything has succeeded. A failed try deletes its own objects on
// return, and reserveStorage() can go on with a smaller count.
bool ofFbo::makeSampleStorage(int count) {
    ofGlCheck check;
    auto buffer = ofGlGenerate<ofGlKind::renderbuffer>(glGenRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format == GL_RGBA ? GL_RGBA8 : GL_RGB8,
                                     width, height);
    Framebuffer framebuffer = bindNewFramebuffer();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffer.get());
    const bool complete = boundFramebufferIsComplete();
    if (!check.passed() || !complete) {
        return false;
    }
    sampleBuffer = std::move(buffer);
    sampleFramebuffer = std::move(framebuffer);
    return true;
}

// Gives the visible area in the buffer's own coordinates, rounded outwards to whole pixels: an
// area starting at 10.5 with the buffer drawn at x = 4 gives left = 6. A buffer wholly outside has
// two sides clamped to the same limit, which makes the region empty.
ofFbo::Region ofFbo::visibleRegion(float x, float y) const {
    const std::optional<ofRectangle> area = ofGetRenderer().visibleArea();
    if (!area) {
        return {0, 0, width, height};
    }
    const auto within = [](float value, int limit) {
        return static_cast<int>(std::clamp(value, 0.0F, static_cast<float>(limit)));
    };
    return {within(std::floor(area->x - x), width), within(std::floor(area->y - y), height),
            within(std::ceil(area->right() - x), width),
            within(std::ceil(area->bottom() - y), height)};
}

void ofFbo::resolve(const Region& needed) {
    // Drawing that is still batched has to reach the frame buffer before its samples are copied.
    // This precedes the early return because a buffer without samples needs it too.
    ofGetRenderer().flush();
    if (!sampleFramebuffer || needed.empty() || resolved.contains(needed)) {
        return;
    }
    // Right after a change more changes are likely, so only what is needed is resolved. A second
    // request means that the view is moving over a picture at rest, and it all gets done at once.
    resolved = resolved.empty() ? needed : Region{0, 0, width, height};
    // For example, with 0 to 100 resolved on both axes, a request reaching to x = 150 isn't
    // contained, so the whole buffer is copied. Source and destination are the same rectangle, as
    // resolving samples doesn't allow scaling.
    const auto [left, top, right, bottom] = resolved;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampleFramebuffer.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textureFramebuffer.get());
    glBlitFramebuffer(left, top, right, bottom, left, top, right, bottom, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

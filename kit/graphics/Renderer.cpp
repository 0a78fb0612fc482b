/*
 * Gathers quads, already transformed to target coordinates, and hands them to GL in one draw call
 * when the material changes or something else forces a flush. The batch holds neither its surface
 * nor its blending mode: both are read when it is flushed, so a method that changes them flushes
 * first. The surface stack starts with the window and the transform stack with the identity;
 * pushTarget() and popTarget() move both together. The viewport and projection are set anew for
 * each batch.
 */
#include "kit/graphics/Renderer.h"

#include <cassert>

namespace {

ofRenderer* current = nullptr;

} // namespace

ofRenderer& ofGetRenderer() {
    assert(current != nullptr && "drawing needs a window");
    return *current;
}

ofRenderer::ofRenderer() {
    current = this;
    // Rows are packed without padding. At GL's default alignment of 4, a row of 5 RGB pixels would
    // take 16 bytes instead of 15.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Dithering is on by default, and a driver may then alter the last bit of a copied pixel.
    glDisable(GL_DITHER);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

ofRenderer::~ofRenderer() {
    // The order matters: destroying the lines' textures flushes through ofGetRenderer(), so
    // `current` must still be set, and the batch is emptied first so that those flushes draw
    // nothing.
    batch.clear();
    bitmapLines.clear();
    current = nullptr;
}

void ofRenderer::setWindowSize(int width, int height) {
    flush();
    // The window is the first surface, not the last, as its size may change while a target is
    // pushed.
    surfaces.front() = {nullptr, width, height};
}

void ofRenderer::pushTarget(ofRenderTarget& target, int width, int height) {
    flush();
    surfaces.push_back({&target, width, height});
    transforms.emplace_back();
}

// Removes one transform, the one that pushTarget() added, so any pushed since then must have been
// popped already.
void ofRenderer::popTarget() {
    assert(surfaces.size() > 1);
    flush();
    surfaces.pop_back();
    popTransform();
}

void ofRenderer::popTransform() {
    assert(transforms.size() > 1);
    transforms.pop_back();
}

std::optional<ofRectangle> ofRenderer::visibleArea() {
    // A cosine of 1 means no rotation. The target's rectangle is then merely shifted back: a shift
    // of (30, 10) in an 800 by 600 target gives (-30, -10, 800, 600).
    if (transform().cosine != 1) {
        return std::nullopt;
    }
    return ofRectangle{-transform().shift.x, -transform().shift.y,
                       static_cast<float>(surfaces.back().width),
                       static_cast<float>(surfaces.back().height)};
}

void ofRenderer::clear(ofColor color) {
    // Quads gathered before the clear must land before it, or they would show on top of it.
    flush();
    ofRenderTarget* target = surfaces.back().target;
    if ((target == nullptr || !target->postponeClear(color)) && activateSurface()) {
        ofGlClear(color);
    }
}

void ofRenderer::setBlending(bool enabled) {
    flush();
    blending = enabled;
}

void ofRenderer::addQuad(ofMaterial material, const std::array<ofBatchVertex, 4>& corners) {
    if (material != batchMaterial) {
        flush();
        batchMaterial = material;
    }
    for (const ofBatchVertex& corner : corners) {
        // Position and colour are fixed here, so a later change of transform or style needs no
        // flush.
        batch.push_back({transform().apply(corner.position), corner.texel, corner.color});
    }
}

void ofRenderer::flush() {
    // The batch is set aside first: a target that gets its storage now comes back in here.
    std::vector<ofBatchVertex> vertices;
    vertices.swap(batch);
    if (!vertices.empty() && activateSurface()) {
        useMaterial(batchMaterial);
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(2, GL_FLOAT, sizeof(ofBatchVertex), &vertices.front().position);
        glTexCoordPointer(2, GL_FLOAT, sizeof(ofBatchVertex), &vertices.front().texel);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(ofBatchVertex), &vertices.front().color);
        glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(vertices.size()));
        glPopClientAttrib();
    }
    // Swapping the emptied vector back keeps its capacity for the next batch.
    vertices.clear();
    batch.swap(vertices);
}

void ofRenderer::beginDirectDrawing(GLuint texture) {
    flush();
    activateSurface();
    // GL takes the matrix column by column, hence the shift in the last four values. Batched
    // vertices are transformed already and need the identity instead, which activateSurface()
    // loads again before the next batch.
    const auto& [cosine, sine, shift] = transform();
    const std::array<GLfloat, 16> matrix{cosine, sine, 0, 0, -sine,   cosine,  0, 0,
                                         0,      0,    1, 0, shift.x, shift.y, 0, 1};
    glLoadMatrixf(matrix.data());
    glColor4ub(style.color.r, style.color.g, style.color.b, style.color.a);
    useMaterial({texture});
}

void ofRenderer::endDirectDrawing() {
    useMaterial({});
}

void ofRenderer::useMaterial(ofMaterial material) const {
    glBindTexture(GL_TEXTURE_RECTANGLE, material.texture);
    (material.texture != 0 ? glEnable : glDisable)(GL_TEXTURE_RECTANGLE);
    (blending && !material.opaque ? glEnable : glDisable)(GL_BLEND);
}

bool ofRenderer::activateSurface() {
    const auto [target, width, height] = surfaces.back();
    const std::optional<GLuint> framebuffer = target != nullptr ? target->beginChange() : 0U;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.value_or(0));
    if (!framebuffer) {
        // Direct drawing goes ahead regardless, and must not land in the window.
        glViewport(0, 0, 0, 0);
        return false;
    }
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The window shows its first row at the bottom; a buffer's first row is its top.
    glOrtho(0, width, target != nullptr ? 0 : height, target != nullptr ? height : 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return true;
}

/*
 * Deletes GL objects by kind, keeps track of GL errors and asks for limits. GL holds errors until
 * they are read, so an ofGlCheck first takes those of earlier calls and counts them as stray; what
 * passed() then finds came up during its life.
 */
#include "kit/graphics/Gl.h"

#include "kit/core/Log.h"

#include <algorithm>
#include <array>

namespace {

// A lost context reports errors for ever, so reading them has to stop somewhere.
constexpr int mostPendingErrors = 8;

// Each glGetError() call reads and clears one error. The first is returned, and up to eight more
// reads empty the queue.
GLenum takeFirstError() {
    const GLenum first = glGetError();
    for (int i = 0; first != GL_NO_ERROR && i < mostPendingErrors; ++i) {
        glGetError();
    }
    return first;
}

} // namespace

void ofGlDelete(ofGlKind kind, GLuint name) {
    switch (kind) {
    case ofGlKind::texture:
        glDeleteTextures(1, &name);
        break;
    case ofGlKind::renderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
    case ofGlKind::framebuffer:
        glDeleteFramebuffers(1, &name);
        break;
    case ofGlKind::shader:
        glDeleteShader(name);
        break;
    case ofGlKind::program:
        glDeleteProgram(name);
        break;
    }
}

// Adds at most one per call, however many errors were waiting, since takeFirstError() drops the
// others.
unsigned ofCountStrayGlErrors() {
    static unsigned count = 0;
    if (const GLenum stray = takeFirstError(); stray != GL_NO_ERROR) {
        ofLogError("ofGl") << "an earlier call left OpenGL error " << stray;
        ++count;
    }
    return count;
}

ofGlCheck::ofGlCheck() {
    ofCountStrayGlErrors();
}

bool ofGlCheck::passed() {
    return takeFirstError() == GL_NO_ERROR;
}

void ofGlClear(ofColor color) {
    // The float parameter keeps the division from being done in integers.
    const auto unit = [](float channel) { return channel / ofColor::limit; };
    glClearColor(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

int ofGetMaxImageSide() {
    // Three queries fill four places: GL_MAX_VIEWPORT_DIMS writes a width and a height, to
    // limits[2] and limits[3].
    std::array<GLint, 4> limits{};
    glGetIntegerv(GL_MAX_RECTANGLE_TEXTURE_SIZE, &limits[0]);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limits[1]);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &limits[2]);
    return *std::min_element(limits.begin(), limits.end());
}

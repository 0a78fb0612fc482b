// OpenGL itself, owners for its objects, and the driver's limits.
#pragma once

#include "kit/core/Color.h"

#include <GL/glew.h>

#include <utility>

enum class ofGlKind { texture, renderbuffer, framebuffer, shader, program };

void ofGlDelete(ofGlKind kind, GLuint name);

/// Owns one GL object; name 0 stands for none.
template <ofGlKind kind>
class ofGlObject {
public:
    ofGlObject() = default;
    explicit ofGlObject(GLuint ownedName) : name(ownedName) {}
    ofGlObject(ofGlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}

    ofGlObject& operator=(ofGlObject other) noexcept {
        std::swap(name, other.name);
        return *this;
    }

    ~ofGlObject() {
        if (name != 0) {
            ofGlDelete(kind, name);
        }
    }

    GLuint get() const { return name; }
    explicit operator bool() const { return name != 0; }

private:
    GLuint name = 0;
};

/// Takes the name that one of the glGen functions gives.
template <ofGlKind kind>
ofGlObject<kind> ofGlGenerate(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return ofGlObject<kind>(name);
}

/// How many GL errors have come up so far outside any ofGlCheck. Each is logged when it is found.
unsigned ofCountStrayGlErrors();

/// Tells whether the GL calls made during its life went through.
class ofGlCheck {
public:
    /// Errors left by earlier calls count as stray: they are neither lost nor blamed on these.
    ofGlCheck();

    /// Clears the errors that it reports, so it is asked once.
    bool passed();
};

/// Clears the bound frame buffer.
void ofGlClear(ofColor color);

/// The longest side, in pixels, of anything that can be both a texture and a frame buffer.
int ofGetMaxImageSide();

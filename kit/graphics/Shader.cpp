/*
 * Builds a GLSL program from two files and switches it on and off around the renderer's drawing.
 * Quads are drawn with whatever program and uniforms are set when the batch is flushed, so
 * begin(), end() and the uniform setters flush first; otherwise quads added earlier would get the
 * new state. The setters write to the program in use, so begin() must come before them. Without a
 * loaded program they do nothing.
 */
#include "kit/graphics/Shader.h"

#include "kit/core/Files.h"
#include "kit/core/Log.h"
#include "kit/graphics/Renderer.h"

#include <array>
#include <utility>

namespace {

using Stage = ofGlObject<ofGlKind::shader>;

// GL cuts a log that does not fit and ends it with a zero; the array starts zeroed, so a call that
// writes nothing yields an empty string.
std::string infoLog(GLuint object, PFNGLGETSHADERINFOLOGPROC read) {
    std::array<char, 2048> text{};
    read(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

Stage compile(GLenum type, const std::string& path) {
    const std::string source = ofBufferFromFile(path).getText();
    // An empty file counts as unreadable too.
    if (source.empty()) {
        ofLogError("ofShader") << "load(): couldn't read \"" << ofToDataPath(path) << '"';
        return {};
    }
    Stage stage(glCreateShader(type));
    const char* text = source.c_str();
    glShaderSource(stage.get(), 1, &text, nullptr);
    glCompileShader(stage.get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage.get(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        ofLogError("ofShader") << "load(): couldn't compile \"" << ofToDataPath(path)
                               << "\": " << infoLog(stage.get(), glGetShaderInfoLog);
        return {};
    }
    return stage;
}

} // namespace

void ofShader::load(const std::string& vertexPath, const std::string& fragmentPath) {
    // The old program goes first, so a failed reload leaves the shader unloaded rather than
    // running the earlier one.
    program = {};
    // Both stages are compiled before either is checked, so one attempt logs the errors of both.
    const Stage vertex = compile(GL_VERTEX_SHADER, vertexPath);
    const Stage fragment = compile(GL_FRAGMENT_SHADER, fragmentPath);
    if (!vertex || !fragment) {
        return;
    }
    ofGlObject<ofGlKind::program> candidate(glCreateProgram());
    glAttachShader(candidate.get(), vertex.get());
    glAttachShader(candidate.get(), fragment.get());
    glLinkProgram(candidate.get());
    GLint linked = GL_FALSE;
    glGetProgramiv(candidate.get(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        ofLogError("ofShader") << "load(): couldn't link: "
                               << infoLog(candidate.get(), glGetProgramInfoLog);
        return;
    }
    program = std::move(candidate);
}

void ofShader::begin() {
    if (!program) {
        ofLogError("ofShader") << "begin(): couldn't begin, the shader is not loaded";
        return;
    }
    ofGetRenderer().flush();
    glUseProgram(program.get());
}

void ofShader::end() {
    if (program) {
        ofGetRenderer().flush();
        glUseProgram(0);
    }
}

void ofShader::setUniformTexture(const char* uniform, const ofTexture& texture, int unit) {
    if (program) {
        ofGetRenderer().flush();
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_RECTANGLE, texture.getName());
        // The renderer binds its own textures on the active unit, so unit 0 is made active again;
        // a texture on a higher unit then stays bound while quads are drawn.
        glActiveTexture(GL_TEXTURE0);
        // GL gives -1 for a uniform that the program lacks or does not use, and ignores a value
        // set there.
        glUniform1i(glGetUniformLocation(program.get(), uniform), unit);
    }
}

void ofShader::setUniform2f(const char* uniform, float x, float y) {
    if (program) {
        ofGetRenderer().flush();
        glUniform2f(glGetUniformLocation(program.get(), uniform), x, y);
    }
}

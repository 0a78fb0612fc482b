// A GLSL program of one vertex and one fragment shader.
#pragma once

#include "kit/graphics/Gl.h"
#include "kit/graphics/Texture.h"

#include <string>

class ofShader {
public:
    /// Relative paths lie in the data folder. A failure is logged and leaves the shader unloaded.
    void load(const std::string& vertexPath, const std::string& fragmentPath);

    bool isLoaded() const { return static_cast<bool>(program); }

    /// An unloaded shader reports that it cannot begin, and drawing goes on without it.
    void begin();
    void end();

    /// These are for use between begin() and end().
    void setUniformTexture(const char* uniform, const ofTexture& texture, int unit);
    void setUniform2f(const char* uniform, float x, float y);

private:
    ofGlObject<ofGlKind::program> program;
};

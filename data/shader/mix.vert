#version 120

// Hands the source position, in pixels, on to mix.frag.
varying vec2 position;

void main() {
    position = gl_MultiTexCoord0.xy;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}

#version 120
#extension GL_ARB_texture_rectangle : require

// Joins the two kept parts of the source along the mask: red takes the pixel at the same place,
// green the one that the cut has moved up to it, black leaves transparent black.
uniform sampler2DRect inputtex;
uniform sampler2DRect masktex;
uniform vec2 inputsize;
uniform vec2 masksize;

varying vec2 position;

void main() {
    vec2 share = texture2DRect(masktex, position).rg;
    vec4 upper = texture2DRect(inputtex, position);
    vec4 lower = texture2DRect(inputtex, position + vec2(0.0, inputsize.y - masksize.y));

    // Partial coverage goes into alpha alone, so a border keeps its colour and has no fringe.
    vec2 opacity = share * vec2(upper.a, lower.a);
    float alpha = opacity.x + opacity.y;

    // Even a wholly transparent pixel keeps its colour where it is the only one taken.
    vec2 weight = alpha > 0.0 ? opacity : share;
    weight /= max(weight.x + weight.y, 1e-6);
    gl_FragColor = vec4(upper.rgb * weight.x + lower.rgb * weight.y, alpha);
}

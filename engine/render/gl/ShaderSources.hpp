#pragma once

// GLSL ES 3.00 sources of the programs the GL backend draws with.
namespace engine::shaders {

// Solid bodies, one instance per body: lit from the scene light, with a soft highlight and a
// faint rim so rounded edges read as rounded. The outline is smoothed without multisampling:
// where a rounded edge turns away from the eye, the last pixel and a half before the
// silhouette fade out, measured by how fast the facing changes from pixel to pixel.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toLight = -normalize(uLightDirection);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float diffuse = max(dot(n, toLight), 0.0);
    // x^40 by squaring: a software rasteriser would otherwise call pow per pixel.
    float h = clamp(dot(n, normalize(toLight + toEye)), 0.0, 1.0);
    float h8 = h * h;
    h8 *= h8;
    h8 *= h8;
    float h32 = h8 * h8;
    h32 *= h32;
    float highlight = h32 * h8 * 0.22;
    float facing = clamp(dot(n, toEye), 0.0, 1.0);
    float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing) * 0.12;
    vec3 lit = vColor.rgb * (uAmbient + (1.0 - uAmbient) * diffuse) * uLightColor;
    float coverage = clamp(facing / max(fwidth(facing) * 1.5, 1e-4), 0.0, 1.0);
    fragColor = vec4(lit + vec3(highlight + rim), vColor.a * coverage);
    // A partly covered outline pixel keeps no depth, so a shadow behind the body still
    // darkens it instead of leaving a light seam.
    gl_FragDepth = coverage < 1.0 ? 1.0 : gl_FragCoord.z;
}
)";

// Flat quads, filled by one program for each shape mode: solid colour, analytic rounded
// rectangles (circles, rims, soft shadows) and distance-field glyphs, anti-aliased by
// screen-space derivatives. One program for all three would cost every pixel all three under a
// software rasteriser, which runs both sides of a branch.
inline constexpr const char* kShapeVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec2 aStyle;
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec4 vColor;
out vec4 vShape;
out vec2 vStyle;
void main() {
    vLocal = aLocal;
    vColor = aColor;
    vShape = aShape;
    vStyle = aStyle;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kRoundedRectFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in vec4 vColor;
in vec4 vShape;
in vec2 vStyle;
out vec4 fragColor;
void main() {
    vec2 q = abs(vLocal) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    // At least a pixel: on the shape's inner diagonals, where the nearest side changes, a step
    // right and a step up both keep d, fwidth(d) is 0 there, and smoothstep over an empty range
    // would leave a seam of uncovered pixels.
    float pixel = max(fwidth(vLocal.x), fwidth(vLocal.y));
    float aa = max(fwidth(d), pixel);
    float edge = 0.5 * max(vShape.w, aa);
    float alpha = 1.0 - smoothstep(-edge, edge, d);
    if (vStyle.y > 0.0)
        alpha *= smoothstep(-edge, edge, d + vStyle.y);
    fragColor = vec4(vColor.rgb, alpha * vColor.a);
}
)";

inline constexpr const char* kGlyphFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float d = texture(uAtlas, vLocal).r;
    float w = max(fwidth(d) * 0.7, 0.002);
    fragColor = vec4(vColor.rgb, smoothstep(0.5 - w, 0.5 + w, d) * vColor.a);
}
)";

// Vertex colours only: solid quads and the backdrop, the cheapest fill for the whole screen.
inline constexpr const char* kSolidFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

} // namespace engine::shaders

/*
 * Turns vertices and per-instance matrices into a lit, an unlit or a depth-only result. Attribute
 * locations mean the same in each vertex stage, so one vertex layout can feed them all. The lit
 * fragment stage moves its world position through _ShadowMatrix and compares the depth with
 * _ShadowTex; points beside or beyond the map count as lit. The shadow factor scales ambient and
 * direct light together: with _OneMinusShadowStrength at 0.75, a fully blocked point keeps 75% of
 * its light and a half blocked one 87.5%.
 */
#include "engine/render/ShaderSources.h"

namespace engine::shaders {

// The text starts right after the opening bracket because GLSL ES wants #version at the very
// beginning. The world position is passed on as well as the clip position, since the shadow lookup
// starts from it. Normals use their own matrix, because under uneven scale the model matrix would
// tilt them off the surface; the fragment stage normalizes them again after interpolation.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;         // per instance
layout(location = 8) in mat3 aNormalMatrix;  // per instance
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Half-Lambert-ish soft light with a sky/ground ambient keeps the low-poly faces readable from
// every side; the shadow map darkens by _OneMinusShadowStrength where the light is blocked.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _HasTexture;
uniform vec4 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;
uniform highp sampler2D _ShadowTex;
uniform mat4 _ShadowMatrix;
uniform float _ShadowBias;
uniform float _OneMinusShadowStrength;
uniform float _ShadowOn;
out vec4 fragColor;

float Visibility(vec3 n, vec3 toLight) {
    if (_ShadowOn < 0.5) return 1.0;
    // Looking up a point pushed slightly off the surface keeps faces from shadowing themselves
    // (stripes on walls lit at a grazing angle); 0.03 units is about a texel of a level's map.
    vec4 p = _ShadowMatrix * vec4(vWorld + n * 0.03, 1.0);
    p.xyz /= p.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, toLight), 0.0, 1.0);
    float depth = p.z - _ShadowBias * (1.0 + 2.0 * slope);
    // Four neighbouring texels compared and blended by position: smooth, not stepped, edges.
    vec2 size = vec2(textureSize(_ShadowTex, 0));
    vec2 texel = p.xy * size - 0.5;
    vec2 f = fract(texel);
    vec2 base = (floor(texel) + 0.5) / size;
    float s00 = depth <= texture(_ShadowTex, base).r ? 1.0 : 0.0;
    float s10 = depth <= texture(_ShadowTex, base + vec2(1.0, 0.0) / size).r ? 1.0 : 0.0;
    float s01 = depth <= texture(_ShadowTex, base + vec2(0.0, 1.0) / size).r ? 1.0 : 0.0;
    float s11 = depth <= texture(_ShadowTex, base + vec2(1.0, 1.0) / size).r ? 1.0 : 0.0;
    return mix(mix(s00, s10, f.x), mix(s01, s11, f.x), f.y);
}

void main() {
    vec4 albedo = vColor * _Color;
    if (_HasTexture > 0.5) albedo *= texture(_MainTex, vUv);
    vec3 n = normalize(vNormal);
    vec3 toLight = normalize(-_LightDirection.xyz);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = mix(_AmbientColor.rgb * 0.75, _AmbientColor.rgb, n.y * 0.5 + 0.5);
    float visibility = Visibility(n, toLight);
    vec3 light = ambient + _LightColor.rgb * diffuse;
    light *= mix(_OneMinusShadowStrength, 1.0, visibility);
    fragColor = vec4(albedo.rgb * light, albedo.a);
}
)";

// Location 1, the normal in the lit layout, is left out, and the other attributes keep their
// numbers.
const char* const kUnlitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;  // per instance
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

// With _Round on, alpha fades with the distance from the middle of the UV square: full up to 0.3,
// half at 0.4, none from 0.5. Fragments under 0.01 alpha are discarded, so they write no depth
// either.
const char* const kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _HasTexture;
uniform float _Round;
out vec4 fragColor;
void main() {
    vec4 c = vColor * _Color;
    if (_HasTexture > 0.5) c *= texture(_MainTex, vUv);
    if (_Round > 0.5) c.a *= 1.0 - smoothstep(0.3, 0.5, length(vUv - vec2(0.5)));
    if (c.a < 0.01) discard;
    fragColor = c;
}
)";

// Passes nothing on to the fragment stage, since depth follows from gl_Position alone.
const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;  // per instance
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// The empty main still lets the rasterized depth be written.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

}  // namespace engine::shaders

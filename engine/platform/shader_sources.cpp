/*
 * Holds the GLSL text of the lit, shadow depth, sky, particle and line programs. The strings carry
 * neither a version line nor the LIT_ defines, so both have to be put in front before compiling.
 * The two macros are joined to the raw strings as neighbouring literals, which gives the programs
 * that include them one tone curve and one fog formula. Attribute slots agree across the programs:
 * position 0, normal 1, texture coordinates 2, colour 3 and the instance matrix from 4 to 7.
 * Uniform names must match the strings passed to Set.
 */
#include "engine/platform/shader_sources.h"

// Colours are authored as they look on screen; light adds up in linear space and a filmic
// curve brings it back, so bright sun and lamps roll off instead of clipping.
#define RAILMOOR_COLOR_SPACE                                                               \
    "uniform float u_exposure;\n"                                                          \
    "vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }\n"                \
    "vec3 ToDisplay(vec3 c) {\n"                                                           \
    "    c *= u_exposure;\n"                                                               \
    "    c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);\n" \
    "    return pow(c, vec3(1.0 / 2.2));\n"                                                \
    "}\n"

// Fog by distance from the camera: mode 0 none, 1 linear, 2 exponential, 3 squared. The lit
// program passes its mode as a constant, so the modes it does not use are compiled out.
#define RAILMOOR_FOG                                                   \
    "uniform int u_fogMode;\n"                                         \
    "uniform vec3 u_fogColor;\n"                                       \
    "uniform vec3 u_fogParams;\n"                                      \
    "vec3 ApplyFog(vec3 color, float distance, int mode) {\n"          \
    "    float keep = 1.0;\n"                                          \
    "    if (mode == 1) keep = clamp((u_fogParams.y - distance) /\n"   \
    "        max(u_fogParams.y - u_fogParams.x, 0.001), 0.0, 1.0);\n"  \
    "    else if (mode == 2) keep = exp(-u_fogParams.z * distance);\n" \
    "    else if (mode == 3) { float f = u_fogParams.z * distance;\n"  \
    "        keep = exp(-f * f); }\n"                                  \
    "    return mix(u_fogColor, color, keep);\n"                       \
    "}\n"

namespace engine::shaders {

// The lit programs come in variants (see gl_lit_programs.h): LIT_SHADOWS, LIT_LAMPS,
// LIT_TEXTURE, LIT_VERTEX_COLOR, LIT_GLOSSY and LIT_UNLIT switch parts on, LIT_FOG_MODE is the
// fog mode. Colours arrive linear: the material's from the processor, texels and vertex colours
// are converted here (a power of a product is the product of the powers).
const std::string_view kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_instance;  // identity unless drawing copies
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform vec2 u_uvScale;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
#ifdef LIT_SHADOWS
uniform mat4 u_shadowMatrix;
uniform float u_shadowNormalOffset;
out vec4 v_shadow;
#endif
void main() {
    mat4 model = u_model * a_instance;
    vec4 world = model * vec4(a_position, 1.0);
    // Normals go through the inverse transpose; for rotation and scale that is the model
    // matrix with each axis divided by its squared length.
    mat3 m = mat3(model);
    vec3 lengths = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    v_normal = m * (a_normal / lengths);
    v_world = world.xyz;
    v_uv = a_uv * u_uvScale;
    v_color = a_color;
#ifdef LIT_SHADOWS
    vec3 lifted = world.xyz + normalize(v_normal) * u_shadowNormalOffset;
    v_shadow = u_shadowMatrix * vec4(lifted, 1.0);
#endif
    gl_Position = u_viewProjection * world;
}
)";

// Works in linear light throughout, adds emission and then fog, and converts to display colours
// last. Shadows dim only the sun; points outside the map count as lit, and nine taps soften the
// edge, so three blocked taps leave 6/9 of the light. A lamp fades to exactly zero at its range:
// at half of it, reach is 0.9375 and fade is 0.879 / 7.25, about 0.12. A spot's edge softens from
// its cosine a quarter of the way to 1, from 0.866 to about 0.9. The loop bound must equal the
// size of the light arrays.
const std::string_view kLitFragment = RAILMOOR_COLOR_SPACE RAILMOOR_FOG R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
uniform vec4 u_color;     // linear rgb, alpha
uniform vec3 u_emission;  // linear
uniform vec3 u_cameraPosition;
#ifdef LIT_TEXTURE
uniform sampler2D u_texture;
#endif
#ifndef LIT_UNLIT
uniform vec3 u_sunDirection;  // the way the light travels
uniform vec3 u_sunColor;      // linear, times intensity
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
#endif
#ifdef LIT_GLOSSY
uniform float u_smoothness;
uniform float u_shininess;    // the highlight's exponent, from the smoothness
#endif
#ifdef LIT_LAMPS
uniform int u_lightCount;
uniform vec4 u_lightPosition[8];  // xyz, range
uniform vec3 u_lightColor[8];
uniform vec4 u_lightSpot[8];      // direction, cosine of the half angle (-2 for a point light)
#endif
#ifdef LIT_SHADOWS
in vec4 v_shadow;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;

float SunVisibility() {
    vec3 p = v_shadow.xyz / v_shadow.w * 0.5 + 0.5;
    if (p.z > 1.0 || p.x < 0.0 || p.y < 0.0 || p.x > 1.0 || p.y > 1.0) return 1.0;
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(u_shadowMap, vec3(p.xy + vec2(x, y) * u_shadowTexel, p.z - 0.0004));
    return lit / 9.0;
}
#endif

#ifdef LIT_GLOSSY
float Highlight(vec3 n, vec3 toLight, vec3 toEye) {
    vec3 h = normalize(toLight + toEye);
    return pow(max(dot(n, h), 0.0), u_shininess) * u_smoothness * 0.6;
}
#endif

void main() {
    vec3 albedo = u_color.rgb;
    float alpha = u_color.a;
#ifdef LIT_TEXTURE
    vec4 texel = texture(u_texture, v_uv);
    albedo *= ToLinear(texel.rgb);
    alpha *= texel.a;
#endif
#ifdef LIT_VERTEX_COLOR
    albedo *= ToLinear(v_color.rgb);
    alpha *= v_color.a;
#endif
#ifdef LIT_UNLIT
    vec3 color = albedo;
#else
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    vec3 toSun = -u_sunDirection;
    float facing = max(dot(n, toSun), 0.0);
#ifdef LIT_SHADOWS
    facing *= facing > 0.0 ? SunVisibility() : 1.0;
#endif
    vec3 light = ambient + u_sunColor * facing;
    vec3 shine = vec3(0.0);
#ifdef LIT_GLOSSY
    vec3 toEye = normalize(u_cameraPosition - v_world);
    shine = u_sunColor * Highlight(n, toSun, toEye) * facing;
#endif
#ifdef LIT_LAMPS
    for (int i = 0; i < 8; ++i) {
        if (i >= u_lightCount) break;
        vec3 offset = u_lightPosition[i].xyz - v_world;
        float d = length(offset);
        vec3 toLight = offset / max(d, 0.0001);
        float reach = clamp(1.0 - pow(d / u_lightPosition[i].w, 4.0), 0.0, 1.0);
        float fade = reach * reach / (1.0 + 25.0 * (d * d) / (u_lightPosition[i].w * u_lightPosition[i].w));
        float inner = mix(u_lightSpot[i].w, 1.0, 0.25);
        float cone = u_lightSpot[i].w < -1.0 ? 1.0
                   : smoothstep(u_lightSpot[i].w, inner, dot(-toLight, u_lightSpot[i].xyz));
        float lamp = max(dot(n, toLight), 0.0) * fade * cone;
        light += u_lightColor[i] * lamp;
#ifdef LIT_GLOSSY
        shine += u_lightColor[i] * Highlight(n, toLight, toEye) * lamp;
#endif
    }
#endif
    vec3 color = albedo * light + shine;
#endif
    color += u_emission;
#if LIT_FOG_MODE != 0
    color = ApplyFog(color, length(u_cameraPosition - v_world), LIT_FOG_MODE);
#endif
    o_color = vec4(ToDisplay(color), alpha);
}
)";

// Transforms positions with the same model and instance product as the lit vertex shader, so
// shadows line up with what casts them; a change to one belongs in the other. The shadow pass sets
// u_viewProjection to the sun's matrix instead of the camera's. Normals and texture coordinates
// are not read.
const std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 a_instance;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
void main() { gl_Position = u_viewProjection * (u_model * a_instance) * vec4(a_position, 1.0); }
)";

// Empty because the rasteriser writes depth by itself and no colour is wanted. Textures are not
// sampled either, so a surface with see-through texels casts a solid shadow.
const std::string_view kDepthFragment = R"(
void main() {}
)";

// Needs no vertex buffer, just a draw of three vertices. Vertices 0, 1 and 2 land on (-1, -1), (3,
// -1) and (-1, 3), which contains the whole screen from -1 to 1. With z equal to w the depth is 1,
// so the sky shows only where nothing nearer was drawn. The triangle runs counter-clockwise while
// the renderer treats clockwise as the front, so back-face culling must be off when it is drawn.
const std::string_view kSkyVertex = R"(
out vec2 v_ndc;
void main() {
    // One triangle that covers the screen, on the far plane.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_ndc = corner * 2.0 - 1.0;
    gl_Position = vec4(v_ndc, 1.0, 1.0);
}
)";

// Turns each pixel back into a view direction and layers the sky along it. The order decides what
// hides what: gradient, glow and stars, then the sun and moon discs, then clouds over them, then
// fog at the horizon. A disc cosine of 2 is out of reach of any dot product, so no disc appears,
// though the glow still follows the colour. About 1.8% of grid cells hold a star, and subtracting
// the threshold before multiplying by 55 spreads brightness from 0 to nearly 1. With u_clouds at
// 0.4, cover rises from noise 0.48 to 0.78.
const std::string_view kSkyFragment = RAILMOOR_COLOR_SPACE R"(
in vec2 v_ndc;
out vec4 o_color;
uniform mat4 u_inverseViewProjection;  // of the view without its translation
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyBottom;
uniform vec3 u_sunDirection;  // the way its light travels
uniform vec3 u_sunColor;
uniform float u_sunCosine;  // of the disc's angular radius; above 1 hides it
uniform vec3 u_moonDirection;
uniform vec3 u_moonColor;
uniform float u_moonCosine;
uniform float u_stars;
uniform float u_clouds;     // share of the sky they hide
uniform vec3 u_cloudLit;
uniform vec3 u_cloudShade;
uniform vec2 u_cloudDrift;
uniform sampler2D u_cloudNoise;  // tiling noise, several octaves in one channel
uniform int u_fogMode;
uniform vec3 u_fogColor;

float Hash(vec3 p) {
    p = fract(p * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.x + p.y) * p.z);
}

// A few hundred stars: one in a small share of the cells of a grid around the viewer.
float Stars(vec3 dir) {
    vec3 p = dir * 260.0;
    vec3 cell = floor(p);
    float h = Hash(cell);
    if (h < 0.982) return 0.0;
    vec3 centre = cell + 0.5 + (vec3(Hash(cell + 7.1), Hash(cell + 3.7), Hash(cell + 1.3)) - 0.5) * 0.5;
    float d = length(p - centre);
    return smoothstep(0.3, 0.0, d) * (h - 0.982) * 55.0;
}

void main() {
    vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w);
    float y = dir.y;
    vec3 sky = y >= 0.0 ? mix(u_skyHorizon, u_skyTop, pow(y, 0.45))
                        : mix(u_skyHorizon, u_skyBottom, pow(-y, 0.35));
    float toSun = dot(dir, -u_sunDirection);
    float disc = smoothstep(u_sunCosine - 0.00004, u_sunCosine + 0.00004, toSun);
    float glow = pow(max(toSun, 0.0), 600.0) * 1.5 + pow(max(toSun, 0.0), 12.0) * 0.18;
    vec3 bodies = u_sunColor * disc * 18.0;
    sky += u_sunColor * glow;
    if (y > 0.0) {
        if (u_stars > 0.0) sky += vec3(0.8, 0.85, 1.0) * Stars(dir) * u_stars * smoothstep(0.0, 0.25, y);
        float toMoon = dot(dir, -u_moonDirection);
        float moon = smoothstep(u_moonCosine - 0.00003, u_moonCosine + 0.00003, toMoon);
        bodies += u_moonColor * moon * 1.6;
        sky += u_moonColor * pow(max(toMoon, 0.0), 300.0) * 0.25;
    }
    sky += bodies * smoothstep(-0.01, 0.02, y);
    if (u_clouds > 0.0 && y > 0.0) {
        // Clouds on a flat layer overhead: nearer the horizon the same texture is seen from
        // farther, so it shrinks and thins into the haze.
        vec2 uv = dir.xz / (y + 0.12) * 0.55 + u_cloudDrift;
        float n = texture(u_cloudNoise, uv).r * 0.7 + texture(u_cloudNoise, uv * 2.7 + 0.31).r * 0.3;
        float edge = 1.0 - u_clouds;
        float cover = smoothstep(edge - 0.12, edge + 0.18, n);
        float thick = smoothstep(edge, edge + 0.45, n);
        vec3 cloud = mix(u_cloudLit, u_cloudShade, thick);
        cloud += u_sunColor * pow(max(toSun, 0.0), 8.0) * (1.0 - thick) * 0.35;
        cover *= smoothstep(0.0, 0.18, y);
        sky = mix(sky, cloud, cover);
    }
    if (u_fogMode != 0) sky = mix(sky, u_fogColor, pow(1.0 - abs(y), 10.0) * (y < 0.0 ? 1.0 : 0.85));
    o_color = vec4(ToDisplay(sky), 1.0);
}
)";

// Positions arrive already in world space, so there is no model matrix, and they pass through
// unchanged for the fog distance. The normal slot is unused, as particles are lit by a single
// colour.
const std::string_view kParticleVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_world = a_position;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Texture and vertex colour are multiplied as authored and only then made linear, so the light and
// fog act on linear values. The fog mode is a uniform here, not a constant as in the lit variants,
// so one program handles all modes. Fog changes the colour but never the alpha.
const std::string_view kParticleFragment = RAILMOOR_COLOR_SPACE RAILMOOR_FOG R"(
in vec3 v_world;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
uniform sampler2D u_texture;
uniform vec3 u_light;  // what falls on smoke and steam; glowing sparks ignore it
uniform vec3 u_cameraPosition;
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    vec3 color =
        ApplyFog(ToLinear(c.rgb) * u_light, length(u_cameraPosition - v_world), u_fogMode);
    o_color = vec4(ToDisplay(color), c.a);
}
)";

// Line ends are given in world space, so the camera matrix is all they need; the colour is blended
// between the two ends.
const std::string_view kLineVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec4 v_color;
void main() {
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Writes the colour as authored, with no exposure, tone curve or fog, so a debug line keeps its
// exact colour in any lighting and at any distance.
const std::string_view kLineFragment = R"(
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

}  // namespace engine::shaders

#undef RAILMOOR_COLOR_SPACE
#undef RAILMOOR_FOG

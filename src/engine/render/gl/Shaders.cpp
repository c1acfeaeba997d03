#include "engine/render/gl/Shaders.h"

#include "engine/render/gl/DrawValues.h"

namespace engine::gl::shaders {

namespace {

/// The filmic tone map every picture shares.
const char* const kDisplay = R"(
uniform float u_exposure;
vec3 tone_map(vec3 x) {
    x *= u_exposure;
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}
)";

/// The exponential fog of surfaces and text.
const char* const kFog = R"(
uniform vec3 u_camera;
uniform vec3 u_fog_color;
uniform float u_fog_density;
vec3 fogged(vec3 color, vec3 world) {
    float fog = 1.0 - exp(-u_fog_density * length(u_camera - world));
    return mix(color, u_fog_color, clamp(fog, 0.0, 1.0));
}
)";

/// The draw's values, in one array so a draw costs one upload to the vertex stage only (a
/// software GL spends more on each uniform call, and on each stage whose uniforms change, than
/// on the values): model matrix columns 0-3, normal matrix columns 4-6, texture tiling (xy) and
/// offset (zw) 7, albedo (rgb, linear) and texture layer (a) 8, emission (rgb, linear; zero
/// while off) 9, metallic and roughness 10. The vertex stage hands the material on to the
/// pixels as flat values. Matches DrawValues; an instanced draw holds one such run per instance.
const std::string kDrawArray = "uniform vec4 u_draw[" + std::to_string(DrawValues::kVectors * DrawValues::kInstances) + "];\n";
const std::string kDrawValues = kDrawArray + R"(
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out float v_occlusion;
flat out vec4 v_albedo_layer;
flat out vec3 v_emission;
flat out vec2 v_metal_rough;
)";

} // namespace

const std::string kSurfaceVertex = std::string(kDrawValues) + R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in float a_occlusion;
uniform mat4 u_view_proj;
#if defined(SHADOWS) && SHADOWS
uniform mat4 u_shadow_matrix;
out vec3 v_shadow;        // shadow-map coordinates of the point
out vec3 v_shadow_offset; // and of a step of 5 cm along its normal (added on the side seen)
#endif
void main() {
    int d = gl_InstanceID * 11;
    vec4 world = mat4(u_draw[d], u_draw[d + 1], u_draw[d + 2], u_draw[d + 3]) * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(u_draw[d + 4].xyz, u_draw[d + 5].xyz, u_draw[d + 6].xyz) * a_normal;
#if defined(SHADOWS) && SHADOWS
    // Both affine in the point, so worked out per vertex and interpolated as exactly as per pixel.
    v_shadow = (u_shadow_matrix * world).xyz;
    v_shadow_offset = mat3(u_shadow_matrix) * (normalize(v_normal) * 0.05);
#endif
    v_uv = a_uv * u_draw[d + 7].xy + u_draw[d + 7].zw;
    v_occlusion = a_occlusion;
    v_albedo_layer = u_draw[d + 8];
    v_emission = u_draw[d + 9].rgb;
    v_metal_rough = u_draw[d + 10].xy;
    gl_Position = u_view_proj * world;
}
)";

// LAMPS (lamp slots), TEXTURED and SHADOWS (0 or 1) are defined in front of this source. A software
// rasteriser runs every branch and every loop turn for all pixels, so neither is a uniform.
// Metallic-roughness shading: diffuse plus a GGX highlight for the sun and the lamps, the sky's
// light from above and the ground's from below as the ambient term (diffuse, and a reflection
// of the sky weighted by a fitted curve of the environment's response), both darkened by the
// model's baked occlusion.
const std::string kSurfaceFragment = std::string(kDisplay) + kFog + R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in float v_occlusion;
flat in vec4 v_albedo_layer; // linear albedo, texture layer
flat in vec3 v_emission;     // linear
flat in vec2 v_metal_rough;  // metallic, perceptual roughness
out vec4 o_color;
uniform sampler2DArray u_texture;
uniform vec3 u_sun_dir;       // towards the sun
uniform vec3 u_sun_color;     // linear, times intensity
uniform vec3 u_ambient_up;
uniform vec3 u_ambient_down;

struct Surface {
    vec3 n, v;
    vec3 diffuse, f0;
    float a2;   // roughness to the fourth power (GGX's alpha squared)
    float norm; // 4 alpha + 2
};

vec3 shade(Surface s, vec3 l, vec3 radiance) {
    vec3 h = normalize(l + s.v);
    float ndl = max(dot(s.n, l), 0.0), ndh = max(dot(s.n, h), 0.0), ldh = max(dot(l, h), 0.0);
    float d = ndh * ndh * (s.a2 - 1.0) + 1.00001;
    float specular = s.a2 / (d * d * max(ldh * ldh, 0.1) * s.norm);
    return radiance * ndl * (s.diffuse + s.f0 * specular);
}

vec3 ambient(Surface s) {
    vec3 sky_below_above = mix(u_ambient_down, u_ambient_up, s.n.y * 0.5 + 0.5);
    vec3 r = reflect(-s.v, s.n);
    vec3 reflected = mix(u_ambient_down, u_ambient_up * 1.3, smoothstep(-0.25, 0.35, r.y));
    // The environment's response to roughness and angle, as a fitted curve (no lookup table).
    float rough = sqrt(sqrt(s.a2)), ndv = max(dot(s.n, s.v), 0.0);
    vec4 c = rough * vec4(-1.0, -0.0275, -0.572, 0.022) + vec4(1.0, 0.0425, 1.04, -0.04);
    float a004 = min(c.x * c.x, exp2(-9.28 * ndv)) * c.x + c.y;
    vec2 ab = vec2(-1.04, 1.04) * a004 + c.zw;
    return (s.diffuse * sky_below_above + reflected * (s.f0 * ab.x + ab.y)) * v_occlusion;
}

#if SHADOWS
uniform sampler2DShadow u_shadow_map; // outside the map its border reads as lit
in vec3 v_shadow;
in vec3 v_shadow_offset;

float sun_visibility() {
    // Lifted off the surface on the side seen, so it does not shade itself.
    vec3 c = v_shadow + (gl_FrontFacing ? v_shadow_offset : -v_shadow_offset);
    // One lookup: the map's linear filter compares the four nearest texels, a soft edge a texel
    // wide for a quarter of the price of wider filters.
    return texture(u_shadow_map, vec3(c.xy, min(c.z, 1.0) - 0.0008));
}
#endif

#if LAMPS > 0
uniform vec4 u_light_pos[LAMPS];   // position, range (unused slots: no colour)
uniform vec4 u_light_color[LAMPS]; // linear colour times intensity, type (1 point, 2 spot)
uniform vec4 u_light_dir[LAMPS];   // direction it shines, cosine of the half cone

vec3 lamp(int i, Surface s) {
    vec3 to_light = u_light_pos[i].xyz - v_world;
    float d = length(to_light), range = u_light_pos[i].w;
    vec3 l = to_light / max(d, 1e-4);
    float fall = clamp(1.0 - d / range, 0.0, 1.0); // nothing beyond the range
    float att = fall * fall / (1.0 + 0.15 * d * d / max(range, 0.1)) * 4.0;
    float cos_outer = u_light_dir[i].w, cos_inner = mix(cos_outer, 1.0, 0.25);
    float cone = smoothstep(cos_outer, cos_inner, dot(-l, u_light_dir[i].xyz));
    att *= mix(1.0, cone, u_light_color[i].w - 1.0); // a point light has no cone
    return shade(s, l, u_light_color[i].rgb * att);
}
#endif

void main() {
#if TEXTURED
    vec3 albedo = v_albedo_layer.rgb * texture(u_texture, vec3(v_uv, v_albedo_layer.a)).rgb;
#else
    vec3 albedo = v_albedo_layer.rgb;
#endif
    float metallic = v_metal_rough.x, alpha = v_metal_rough.y * v_metal_rough.y;
    Surface s;
    s.n = normalize(gl_FrontFacing ? v_normal : -v_normal);
    s.v = normalize(u_camera - v_world);
    s.diffuse = albedo * (1.0 - metallic) * 0.96;
    s.f0 = mix(vec3(0.04), albedo, metallic);
    s.a2 = max(alpha * alpha, 0.002);
    s.norm = alpha * 4.0 + 2.0;
    vec3 color = ambient(s);
    vec3 sun = u_sun_color;
#if SHADOWS
    sun *= sun_visibility();
#endif
    color += shade(s, u_sun_dir, sun);
#if LAMPS > 0
    for (int i = 0; i < LAMPS; ++i) color += lamp(i, s);
#endif
    o_color = vec4(sqrt(tone_map(fogged(color + v_emission, v_world))), 1.0); // gamma 2
}
)";

const std::string kTextFragment = std::string(kDisplay) + kFog + R"(
in vec3 v_world;
in vec2 v_uv;
flat in vec4 v_albedo_layer; // linear colour
out vec4 o_color;
uniform sampler2D u_glyphs; // coverage
void main() {
    float alpha = smoothstep(0.35, 0.65, texture(u_glyphs, v_uv).r);
    if (alpha < 0.02) discard;
    o_color = vec4(sqrt(tone_map(fogged(v_albedo_layer.rgb, v_world))), alpha);
}
)";

// Only the draw values' model matrix is read.
const std::string kShadowVertex = kDrawArray + R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_view_proj;
void main() {
    int d = gl_InstanceID * 11;
    gl_Position = u_view_proj * mat4(u_draw[d], u_draw[d + 1], u_draw[d + 2], u_draw[d + 3]) * vec4(a_position, 1.0);
}
)";

const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kSkyVertex = R"(
uniform mat4 u_inverse_view_proj;
out vec3 v_dir; // world direction through the pixel (not normalised; exact when interpolated)
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vec4 far_point = u_inverse_view_proj * vec4(p, 1.0, 1.0);
    vec4 near_point = u_inverse_view_proj * vec4(p, -1.0, 1.0);
    v_dir = far_point.xyz / far_point.w - near_point.xyz / near_point.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const std::string kSkyBakeFragment = std::string(kDisplay) + R"(
in vec3 v_dir;
out vec4 o_color;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_sun_dir;
uniform vec3 u_sun_disc;
uniform float u_clouds;
uniform sampler2D u_cloud_noise;

float clouds(vec2 p) {
    return texture(u_cloud_noise, p * 0.25).r * 0.7 + texture(u_cloud_noise, p * 0.61 + vec2(0.37, 0.11)).r * 0.3;
}
void main() {
    vec3 dir = normalize(v_dir);
    float up = dir.y;
    vec3 color = up >= 0.0 ? mix(u_horizon, u_zenith, pow(up, 0.55)) : mix(u_horizon, u_ground, pow(min(-up * 4.0, 1.0), 0.6));
    float toward_sun = max(dot(dir, u_sun_dir), 0.0);
    color += u_sun_disc * (pow(toward_sun, 6.0) * 0.25 + pow(toward_sun, 64.0) * 0.6);
    if (up > 0.0) {
        vec2 p = dir.xz / (up + 0.12) * 1.6;
        float c = smoothstep(1.0 - u_clouds - 0.15, 1.0 - u_clouds + 0.35, clouds(p));
        vec3 cloud = mix(u_horizon * 1.05, vec3(1.0), 0.45) * (0.75 + 0.25 * toward_sun);
        color = mix(color, cloud, c * smoothstep(0.0, 0.15, up) * 0.85);
    }
    o_color = vec4(sqrt(tone_map(color)), 1.0); // gamma 2, as the surfaces
}
)";

const char* const kSkyFragment = R"(
in vec3 v_dir;
out vec4 o_color;
uniform samplerCube u_sky;
uniform vec3 u_sun_dir;
uniform vec3 u_disc_color;  // display colour of the sun disc
uniform float u_cos_inner;  // cosine of the disc's radius
uniform float u_cos_outer;  // cosine of its soft edge
void main() {
    vec3 dir = normalize(v_dir);
    vec3 color = texture(u_sky, dir).rgb;
    float disc = smoothstep(u_cos_outer, u_cos_inner, dot(dir, u_sun_dir));
    o_color = vec4(mix(color, u_disc_color, disc), 1.0);
}
)";

const char* const kPictureVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    v_uv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Finds the direction of an edge from the brightness of the four diagonal neighbours and
// blends along it with two lookups a third of the way out on either side, kept only when they
// stay within the neighbourhood's brightness. The neighbours are read unfiltered (several times
// cheaper than a filtered lookup on a software rasteriser), the edge pixel's own for those beyond
// the picture's edge; only the blend lookups filter.
const char* const kEdgeFilterFragment = R"(
in vec2 v_uv;
out vec4 o_color;
uniform sampler2D u_picture;
uniform vec2 u_texel; // one pixel of the picture, in texture coordinates
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
float luma_at(ivec2 p, ivec2 last) { return luma(texelFetch(u_picture, clamp(p, ivec2(0), last), 0).rgb); }
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy), last = textureSize(u_picture, 0) - 1;
    vec3 centre = texelFetch(u_picture, p, 0).rgb;
    float nw = luma_at(p + ivec2(-1, -1), last), ne = luma_at(p + ivec2(1, -1), last);
    float sw = luma_at(p + ivec2(-1, 1), last), se = luma_at(p + ivec2(1, 1), last);
    float m = luma(centre);
    float lo = min(m, min(min(nw, ne), min(sw, se))), hi = max(m, max(max(nw, ne), max(sw, se)));
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * u_texel;
    vec3 blend = 0.5 * (texture(u_picture, v_uv - dir / 3.0).rgb + texture(u_picture, v_uv + dir / 3.0).rgb);
    float b = luma(blend);
    o_color = vec4(b < lo || b > hi ? centre : blend, 1.0);
}
)";

} // namespace engine::gl::shaders

#include "engine/render/gl/ShadowMap.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine::gl {

ShadowMap::~ShadowMap() { release(); }

void ShadowMap::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
    fbo_ = texture_ = 0;
}

void ShadowMap::create() {
    if (texture_) return;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Sixteen bits hold the sun's 128 m of depth to 2 mm, in half the memory of 24.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Beyond the map nothing is known to shade: its border is the far plane, which reads as lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float far_depth[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far_depth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

mat4 ShadowMap::place(vec3 focus, vec3 to_sun) {
    vec3 up = std::fabs(to_sun.y) > 0.99f ? kForward : kUp;
    // Snap the focus to whole texels in the sun's view so the map does not shimmer as the camera moves.
    mat4 view = glm::lookAtLH(vec3(0.0f), -to_sun, up);
    vec3 f = vec3(view * vec4(focus, 1.0f));
    f = vec3(std::floor(f.x / kTexel) * kTexel, std::floor(f.y / kTexel) * kTexel, f.z);
    vec3 snapped = vec3(glm::inverse(view) * vec4(f, 1.0f));
    vec3 eye = snapped + to_sun * (kHalfExtent * 2.0f);
    mat4 light_view = glm::lookAtLH(eye, snapped, up);
    mat4 proj = glm::orthoLH_NO(-kHalfExtent, kHalfExtent, -kHalfExtent, kHalfExtent, 0.1f, kHalfExtent * 4.0f);
    mat4 view_proj = proj * light_view;
    mat4 bias = glm::translate(mat4(1.0f), vec3(0.5f)) * glm::scale(mat4(1.0f), vec3(0.5f));
    lookup_ = bias * view_proj;
    casters_.clear();
    return view_proj;
}

bool ShadowMap::covers(vec3 centre, float radius) const {
    vec2 c = in_map(centre);
    float r = in_map(radius);
    return c.x + r > 0.0f && c.x - r < 1.0f && c.y + r > 0.0f && c.y - r < 1.0f;
}

void ShadowMap::add_caster(vec3 centre, float radius) { casters_.add(in_map(centre), in_map(radius)); }

bool ShadowMap::may_shade(vec3 centre, float radius) const { return casters_.touches(in_map(centre), in_map(radius)); }

void ShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, kSize, kSize);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace engine::gl

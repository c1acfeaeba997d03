#include "engine/render/gl/ShadowMap.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine::gl {

ShadowMap::~ShadowMap() { release(); }

void ShadowMap::Layer::release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (texture) glDeleteTextures(1, &texture);
    fbo = texture = 0;
}

void ShadowMap::Layer::create() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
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
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::release() {
    still_.release(), frame_.release();
    placed_ = moving_ = false;
}

void ShadowMap::create() {
    if (still_.texture) return;
    still_.create(), frame_.create();
    placed_ = false; // the still layer holds nothing yet
}

bool ShadowMap::place(vec3 focus, vec3 to_sun) {
    vec3 up = std::fabs(to_sun.y) > 0.99f ? kForward : kUp;
    // Snapped in the sun's view, whole steps along every axis: the map keeps its texels' places
    // (shadows do not shimmer as the camera moves) and its depths, so the still layer holds.
    mat4 view = glm::lookAtLH(vec3(0.0f), -to_sun, up);
    vec3 f = glm::floor(vec3(view * vec4(focus, 1.0f)) / kStep) * kStep;
    if (placed_ && f == placed_focus_ && to_sun == placed_sun_) return false;
    placed_ = true, placed_focus_ = f, placed_sun_ = to_sun;
    vec3 snapped = vec3(glm::inverse(view) * vec4(f, 1.0f));
    vec3 eye = snapped + to_sun * (kHalfExtent * 2.0f);
    mat4 light_view = glm::lookAtLH(eye, snapped, up);
    mat4 proj = glm::orthoLH_NO(-kHalfExtent, kHalfExtent, -kHalfExtent, kHalfExtent, 0.1f, kHalfExtent * 4.0f);
    view_projection_ = proj * light_view;
    mat4 bias = glm::translate(mat4(1.0f), vec3(0.5f)) * glm::scale(mat4(1.0f), vec3(0.5f));
    lookup_ = bias * view_projection_;
    return true;
}

bool ShadowMap::covers(vec3 centre, float radius) const {
    vec2 c = in_map(centre);
    float r = in_map(radius);
    return c.x + r > 0.0f && c.x - r < 1.0f && c.y + r > 0.0f && c.y - r < 1.0f;
}

void ShadowMap::add_caster(vec3 centre, float radius) {
    (moving_ ? frame_ : still_).casters.add(in_map(centre), in_map(radius));
}

bool ShadowMap::may_shade(vec3 centre, float radius) const { return read().casters.touches(in_map(centre), in_map(radius)); }

void ShadowMap::bind(const Layer& layer) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.fbo);
    glViewport(0, 0, kSize, kSize);
}

void ShadowMap::begin_still() {
    moving_ = false;
    still_.casters.clear();
    bind(still_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::begin_moving() {
    moving_ = true;
    frame_.casters = still_.casters;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.fbo);
    glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    bind(frame_);
}

} // namespace engine::gl

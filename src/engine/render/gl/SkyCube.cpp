/*
 * Renders the sky into a cube map through one framebuffer, whose colour attachment moves from face
 * to face. create() has to come before bake(), which draws into the texture made there. A bake
 * overwrites all six faces, so it can be repeated whenever the sky changes.
 */
#include "engine/render/gl/SkyCube.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine::gl {

SkyCube::~SkyCube() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
}

void SkyCube::create() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture_);
    for (int face = 0; face < 6; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, kFaceSize, kFaceSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without the clamp, linear filtering at a face's border could blend in texels from its
    // opposite edge.
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo_);
}

void SkyCube::bake(ShaderProgram& bake, GLuint empty_vao) const {
    // GL's cube faces in order +x, -x, +y, -y, +z, -z, each seen with its conventional up.
    static const vec3 targets[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    static const vec3 ups[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
    // A quarter turn at aspect 1 makes the six views meet exactly at the cube's edges, with no gap
    // or overlap.
    mat4 projection = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 10.0f);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, kFaceSize, kFaceSize);
    // Both tests stay off and the viewport keeps the face size afterwards; the next pass sets what
    // it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(empty_vao);
    for (int face = 0; face < 6; ++face) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, texture_, 0);
        bake.set("u_inverse_view_proj", glm::inverse(projection * glm::lookAt(vec3(0.0f), targets[face], ups[face])));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine::gl

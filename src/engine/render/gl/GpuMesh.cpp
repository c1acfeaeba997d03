/*
 * Owns a vertex array with its vertex and index buffers and draws from them. The first upload()
 * creates the objects and later ones refill them. The draw methods bind the vertex array
 * themselves and add to one counter shared by all meshes.
 */
#include "engine/render/gl/GpuMesh.h"

#include <cstddef>

namespace engine::gl {

GpuMesh::~GpuMesh() {
    if (!vao_) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
}

void GpuMesh::create() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 1, offsetof(Vertex, occlusion));
}

void GpuMesh::upload(const MeshData& data, bool dynamic) {
    if (!vao_) create();
    glBindVertexArray(vao_);
    GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // The vertex array remembers its index buffer but not the array buffer binding, so only the
    // vertex buffer has to be bound again before refilling.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), usage);
    count_ = static_cast<GLsizei>(data.indices.size());
}

int GpuMesh::draw_calls_ = 0;

void GpuMesh::draw() const {
    // A mesh never filled, or filled with no indices, is skipped and not counted.
    if (!count_) return;
    ++draw_calls_;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::draw_instanced(int instances) const {
    if (!count_) return;
    ++draw_calls_;
    glBindVertexArray(vao_);
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, instances);
}

// `first` and `count` are in indices, not triangles, and must lie within the uploaded data, as
// count_ is not checked. Index 6 starts at byte 24.
void GpuMesh::draw_range(int first, int count) const {
    ++draw_calls_;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
}

} // namespace engine::gl

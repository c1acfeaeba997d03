#pragma once
// A linked GLSL program with its uniforms looked up by name (cached).
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links GLSL 3.30 sources (without their #version line), each after
    /// `defines` ("#define NAME value" lines); false with the compiler's log in `error`.
    bool build(const std::string& name, const std::string& vertex, const std::string& fragment, std::string& error,
               const std::string& defines = {});
    void use() const { glUseProgram(id_); }

    GLint location(const char* name);
    void set(const char* name, int v) { glUniform1i(location(name), v); }
    void set(const char* name, float v) { glUniform1f(location(name), v); }
    void set(const char* name, vec2 v) { glUniform2f(location(name), v.x, v.y); }
    void set(const char* name, vec3 v) { glUniform3f(location(name), v.x, v.y, v.z); }
    void set(const char* name, vec4 v) { glUniform4f(location(name), v.x, v.y, v.z, v.w); }
    void set(const char* name, const mat4& m);
    void set(const char* name, const glm::mat3& m);

private:
    /// Hashes names as string views, so looking one up allocates nothing.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations_;
};

} // namespace engine::gl

/*
 * Turns a vertex and a fragment source into one linked GL program and sets its uniforms. build()
 * compiles both stages with the same defines and links them into id_, which the later calls work
 * on. Setters write to whichever program is current, so use() must come first.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine::gl {
namespace {

GLuint compile(GLenum kind, const std::string& source, const std::string& defines, std::string& error) {
    GLuint s = glCreateShader(kind);
    // #version has to lead the source; #line restarts the count, so line numbers in the log ignore
    // the defines.
    const char* parts[] = {"#version 330 core\n", defines.c_str(), "\n#line 1\n", source.c_str()};
    glShaderSource(s, 4, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    GLint length = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the text terminated even when the log length is 0.
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    glGetShaderInfoLog(s, length, nullptr, log.data());
    error = log.data();
    glDeleteShader(s);
    return 0;
}

} // namespace

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

bool ShaderProgram::build(const std::string& name, const std::string& vertex, const std::string& fragment, std::string& error,
                          const std::string& defines) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, defines, error);
    // Skipped once the vertex stage fails, so its log stays in `error`.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragment, defines, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        error = name + " shader: " + error;
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Detached, the shaders go with their compiled code: the linked program keeps its own.
    glDetachShader(id_, vs);
    glDetachShader(id_, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    // The unlinked program stays in id_ until the destructor deletes it.
    if (!ok) error = name + " shader does not link";
    return ok != 0;
}

GLint ShaderProgram::location(const char* name) {
    auto it = locations_.find(std::string_view(name));
    if (it != locations_.end()) return it->second;
    // An unknown name gives -1, cached as well; glUniform calls ignore that location.
    GLint l = glGetUniformLocation(id_, name);
    locations_.emplace(name, l);
    return l;
}

void ShaderProgram::set(const char* name, const mat4& m) { glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(m)); }
void ShaderProgram::set(const char* name, const glm::mat3& m) { glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(m)); }

} // namespace engine::gl

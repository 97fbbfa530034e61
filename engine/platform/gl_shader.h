#pragma once
// A linked GLSL program. Sources are written in the OpenGL ES 3.0 subset; the version line in
// front is "#version 330 core" on desktop, or "#version 300 es" with default precisions when the
// build defines RAILMOOR_GLES.
#include <epoxy/gl.h>

#include <string_view>
#include <unordered_map>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::gl {

class Shader {
  public:
    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Logs the compiler's complaint with `name` and returns false on failure.
    bool Build(std::string_view name, std::string_view vertex, std::string_view fragment);
    void Use() const { glUseProgram(program_); }
    bool valid() const { return program_ != 0; }

    // Uniform names are string literals: the cache keys on their address.
    GLint Location(const char* uniform);
    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, const Vector2& v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, const Vector3& v) {
        glUniform3f(Location(uniform), v.x, v.y, v.z);
    }
    void Set(const char* uniform, const Color& c) {
        glUniform4f(Location(uniform), c.r, c.g, c.b, c.a);
    }
    void Set(const char* uniform, const Matrix4x4& m) {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.m);
    }

  private:
    GLuint program_ = 0;
    std::unordered_map<const char*, GLint> locations_;
};

}  // namespace engine::gl

/*
 * Compiles a vertex and a fragment source, links them into a program and caches where its uniforms
 * live. A failed Build logs the reason and leaves any earlier program in place with its cached
 * locations. The Set calls in the header go through Location but act on the program in use, so Use
 * must come before them.
 */
#include "engine/platform/gl_shader.h"

#include <vector>

#include "engine/core/log.h"

namespace engine::gl {
namespace {

#ifdef RAILMOOR_GLES
constexpr std::string_view kPrologue =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
#else
constexpr std::string_view kPrologue = "#version 330 core\n";
#endif

GLuint Compile(GLenum stage, std::string_view name, std::string_view body) {
    // GLSL wants the version line first, so the prologue leads. The copy also ends in a null,
    // which a string_view need not have.
    std::string source = std::string(kPrologue) + std::string(body);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zero keeps this a valid empty string when the driver reports a length of 0.
        std::vector<char> info(static_cast<size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, info.data());
        log::Error(std::string("Shader ") + std::string(name) +
                   (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + info.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Shader::~Shader() {
    if (program_)
        glDeleteProgram(program_);
}

bool Shader::Build(std::string_view name, std::string_view vertex, std::string_view fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, name, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, name, fragment);
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        if (fs)
            glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Still attached, the shaders are only marked here and go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof info, nullptr, info);
        log::Error(std::string("Shader ") + std::string(name) + " does not link: " + info);
        glDeleteProgram(program);
        return false;
    }
    if (program_)
        glDeleteProgram(program_);
    program_ = program;
    // The cached locations belong to the program just replaced.
    locations_.clear();
    return true;
}

GLint Shader::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end())
        return it->second;
    GLint location = glGetUniformLocation(program_, uniform);
    // A name the program does not use gives -1, which is cached too; glUniform calls ignore it.
    locations_.emplace(uniform, location);
    return location;
}

}  // namespace engine::gl

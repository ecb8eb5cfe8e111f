/*
 * Builds a GL program from the source of its stages and turns a failed link into an exception.
 * `Attach` doesn't ask whether a stage compiled; such a fault comes out in `Link`, which gathers
 * the logs of the program and its stages.
 */
#include "platform/render/gl/GlShaderBuild.hpp"

#include <GLES3/gl3.h>
#include <array>
#include <stdexcept>

namespace {

constexpr std::size_t kLogLength = 2048;

// Each log is cut off after 2047 characters, as the last place holds the closing zero.
std::string FaultsOf(GLuint program) {
    std::array<char, kLogLength> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    std::string faults = log.data();
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        faults += log.data();
    }
    return faults;
}

}  // namespace

namespace GlShaderBuild {

void Attach(unsigned program, unsigned stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.
}

void Link(unsigned program, std::string_view what) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        // Read before the deletion, which takes the logs along.
        const std::string faults = FaultsOf(program);
        glDeleteProgram(program);
        throw std::runtime_error(std::string(what) + " does not compile: " + faults);
    }
}

}  // namespace GlShaderBuild

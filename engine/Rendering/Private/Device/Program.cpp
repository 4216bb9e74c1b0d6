/*
 * Compiles one source text twice, as vertex and as fragment shader, links the two, and ties the
 * samplers and the scene block to their fixed places. A failure to compile or link throws; the
 * GpuObject base is complete by then, so its destructor still hands the program's name over for
 * deletion. A new program is left in use.
 */
#include "engine/Rendering/Private/Device/Program.h"

#include <epoxy/gl.h>

#include "engine/Core/Error.h"
#include "engine/Rendering/Private/Device/GpuTexture.h"

namespace engine {
namespace {

constexpr int longestLog = 2048;

// The version must come first in a shader, so the source cannot bring its own. A source line such
// as "varying vec2 spot;" becomes an output of the vertex stage and the matching input of the
// fragment stage.
constexpr const char* vertexPreamble = "#version 300 es\n#define VERTEX\n#define varying out\n";
constexpr const char* fragmentPreamble =
    "#version 300 es\n#define varying in\n"
    "precision highp float; precision highp int; precision highp sampler2D; precision highp sampler2DShadow;\n"
    "out vec4 pixel;\n";

}  // namespace

Program::Program(const std::string& source) : GpuObject(Kind::Program) {
    attachStage(GL_VERTEX_SHADER, vertexPreamble + source);
    attachStage(GL_FRAGMENT_SHADER, fragmentPreamble + source);
    glLinkProgram(name());
    GLint linked = 0;
    glGetProgramiv(name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[longestLog] = {};
        glGetProgramInfoLog(name(), longestLog, nullptr, log);
        throw Error(fmt::format("The graphics driver cannot link a shader: {}", log));
    }

    use();
    // glUniform1i sets the program in use, hence the call before. A sampler that the shader lacks
    // has location -1, which is silently ignored; a missing block would be an error, so that one
    // is checked.
    glUniform1i(glGetUniformLocation(name(), "mainMap"), static_cast<int>(GpuTexture::Unit::Main));
    glUniform1i(glGetUniformLocation(name(), "shadowMap"), static_cast<int>(GpuTexture::Unit::Shadow));
    glUniform1i(glGetUniformLocation(name(), "noiseMap"), static_cast<int>(GpuTexture::Unit::Noise));
    glUniform1i(glGetUniformLocation(name(), "patternMap"), static_cast<int>(GpuTexture::Unit::Pattern));
    const GLuint block = glGetUniformBlockIndex(name(), "Scene");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(name(), block, 0);
}

void Program::attachStage(unsigned stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(name(), shader);
    glDeleteShader(shader);  // It lasts as long as the program.

    // The shader can still be asked about after glDeleteShader, because being attached keeps it
    // alive.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[longestLog] = {};
    glGetShaderInfoLog(shader, longestLog, nullptr, log);
    throw Error(fmt::format("The graphics driver cannot compile a shader: {}", log));
}

void Program::use() const {
    glUseProgram(name());
}

void Program::set(const char* uniform, Vec4 value) const {
    // The name is looked up on each call, and one that the linked program does not use has no
    // effect.
    glUniform4f(glGetUniformLocation(name(), uniform), value.x, value.y, value.z, value.w);
}

}  // namespace engine

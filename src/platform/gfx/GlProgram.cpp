/*
 * Builds a GL program from a vertex and a fragment source, answering 0 when a step fails. The
 * error is logged where it happens, and the stage objects are let go on success and failure alike,
 * so the caller owns nothing but the returned program.
 */
#include "platform/gfx/GlProgram.h"

#include <GLES3/gl3.h>

#include "platform/core/PlatformLog.h"

namespace VMR::Platform::GlProgram {

namespace {

unsigned CompileStage(GLenum kind, const std::string& source, std::string_view owner) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // GL cuts the message to the buffer, terminator included, so at most 511 characters reach
        // the log.
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        PlatformLog::Error(std::string(owner) + ": a shader does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned Build(const std::string& vertexSource, const std::string& fragmentSource, std::string_view owner,
               const std::string& linkError) {
    const unsigned vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, owner);
    // Compiled even when the vertex stage failed, so one call reports the errors of both stages.
    const unsigned fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, owner);
    GLuint id = 0;
    if (vertex && fragment) {
        id = glCreateProgram();
        glAttachShader(id, vertex);
        glAttachShader(id, fragment);
        glLinkProgram(id);
        GLint linked = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &linked);
        if (!linked) {
            PlatformLog::Error(linkError);
            glDeleteProgram(id);
            id = 0;
        }
    }
    // A linked program needs its shaders no more; while attached the driver keeps their compiled code.
    if (id) {
        glDetachShader(id, vertex);
        glDetachShader(id, fragment);
    }
    // Also reached when just one stage compiled; without this the good one would leak.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return id;
}

}  // namespace VMR::Platform::GlProgram

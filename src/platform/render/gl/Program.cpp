/*
 * Builds a GL program from a vertex and a fragment source and owns it until destruction. Each
 * source is passed through ForContext, compiled and, if both succeed, linked; the shader objects
 * are then let go and only the program's id is kept. A failure at any step is logged and leaves
 * the id at 0, which valid reports and which Uniform and the destructor check before calling GL.
 * The functions are kept by pointer, so they and the context must outlast the program.
 */
#include "platform/render/gl/Program.h"

#include "platform/log/Log.h"
#include "platform/render/gl/Shaders.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine::gl {

namespace {

// Returns a shader the caller has to delete, or 0 once the failure is logged and the shader
// deleted.
GLuint Compile(const Functions& gl, GLenum kind, const std::string& source) {
    const GLuint shader = gl.CreateShader(kind);
    const char* text = source.c_str();
    // With null for the lengths, GL reads the text up to its terminating zero.
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero and may be 0 when there is no log. One zeroed
    // char at the least keeps words.data() a valid empty string.
    std::vector<char> words(static_cast<std::size_t>(std::max(length, 1)));
    gl.GetShaderInfoLog(shader, static_cast<GLsizei>(words.size()), nullptr, words.data());
    Log::Error(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               " shader does not compile: " + words.data());
    gl.DeleteShader(shader);
    return 0;
}

} // namespace

Program::Program(const Functions& gl, bool gles, std::string_view vertex, std::string_view fragment)
    : gl_(&gl) {
    // Both are compiled before either result is looked at, so one run logs the errors of both.
    const GLuint vs = Compile(gl, GL_VERTEX_SHADER, ForContext(vertex, gles));
    const GLuint fs = Compile(gl, GL_FRAGMENT_SHADER, ForContext(fragment, gles));
    if (vs != 0 && fs != 0) {
        id_ = gl.CreateProgram();
        gl.AttachShader(id_, vs);
        gl.AttachShader(id_, fs);
        gl.LinkProgram(id_);
        GLint ok = GL_FALSE;
        gl.GetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            // A longer log is cut to 1023 characters and a closing zero.
            char words[1024] = {};
            gl.GetProgramInfoLog(id_, sizeof words, nullptr, words);
            Log::Error(std::string("shader program does not link: ") + words);
            gl.DeleteProgram(id_);
            id_ = 0;
        }
    }
    // A shader still attached to a linked program is only marked here, and goes when the program
    // does. Testing each one by itself also frees the one that compiled when the other did not.
    if (vs != 0) gl.DeleteShader(vs);
    if (fs != 0) gl.DeleteShader(fs);
}

Program::~Program() {
    if (id_ != 0) gl_->DeleteProgram(id_);
}

GLint Program::Uniform(const char* name) const {
    // Asking about program 0 would raise a GL error, so an invalid program answers -1, as it would
    // for an unknown name.
    return id_ != 0 ? gl_->GetUniformLocation(id_, name) : -1;
}

} // namespace engine::gl

/*
 * Compiles two shader sources and links them into one GL program, all within the constructor.
 * Compile returns 0 on failure and linking is tried only when both stages compiled, so program_
 * stays 0 unless the whole chain succeeded. The object also remembers the GL context it was made
 * in, which its destructor checks.
 */
#include "ShaderProgram.h"

#include <vector>

#include "Gl.h"
#include "GlContextId.h"
#include "engine/Debug.h"

namespace wt {

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource)
    : name_(name), context_(GlContextId::Current()) {
    // Both stages are compiled before either result is tested, so one run logs the errors of both.
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        program_ = gl::CreateProgram();
        gl::AttachShader(program_, vs);
        gl::AttachShader(program_, fs);
        gl::LinkProgram(program_);
        GLint linked = 0;
        gl::GetProgramiv(program_, GL_LINK_STATUS, &linked);
        if (!linked) {
            std::vector<char> log(2048);
            gl::GetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
            Debug::LogError("render: the " + name_ + " program does not link: " + log.data());
            gl::DeleteProgram(program_);
            program_ = 0;
        }
    }
    // GL keeps an attached shader until its program lets go of it, so this does not harm a linked
    // program.
    if (vs) gl::DeleteShader(vs);
    if (fs) gl::DeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    // A program id means something only in its own context; in another one the same number could
    // name a different program.
    if (program_ && GlContextId::IsLive(context_)) gl::DeleteProgram(program_);
}

unsigned ShaderProgram::Compile(unsigned stage, const char* source) {
    const unsigned shader = gl::CreateShader(stage);
    gl::ShaderSource(shader, 1, &source, nullptr);
    gl::CompileShader(shader);
    GLint compiled = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    std::vector<char> log(2048);
    gl::GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    Debug::LogError("render: the " + name_ + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                    " shader does not compile: " + log.data());
    gl::DeleteShader(shader);
    return 0;
}

void ShaderProgram::Use() const { gl::UseProgram(program_); }

int ShaderProgram::Uniform(const char* name) const { return gl::GetUniformLocation(program_, name); }

} // namespace wt

/*
 * Builds a GL program from two shader sources and owns its id, where 0 means there is none. The
 * constructor compiles both stages, links them and leaves the id at 0 if a step fails; moving
 * hands the id on, so that one object deletes it. Everything that touches GL, the destructor
 * included, needs the program's context to be current.
 */
#include "engine/render/GlProgram.h"

#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {
GLuint CompileStage(const std::string& name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        Log::Error(Format("Shader '{0}' ({1}) does not compile: {2}", name,
                          stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    const GLuint vs = CompileStage(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = GL_FALSE;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char message[1024] = {};
            glGetProgramInfoLog(id_, sizeof message, nullptr, message);
            Log::Error(Format("Shader '{0}' does not link: {1}", name, message));
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // GL keeps an attached shader until its program is deleted, so these can go whether or not the
    // link worked.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this test, moving a program onto itself would delete it.
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
        uniforms_ = std::move(other.uniforms_);
    }
    return *this;
}

GLint GlProgram::Uniform(const std::string& name) const {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // A missing uniform's -1 is stored too, so GL is asked once per name.
    const GLint location = id_ ? glGetUniformLocation(id_, name.c_str()) : -1;
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace engine

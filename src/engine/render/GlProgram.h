// A compiled and linked OpenGL ES 3 shader program, with uniforms looked up by name.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    // Compiles both stages; on failure logs the compiler's message with `name` and stays invalid.
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool IsValid() const { return id_ != 0; }
    GLuint Id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    // -1 when the program has no such active uniform.
    GLint Uniform(const std::string& name) const;

private:
    GLuint id_ = 0;
    mutable std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine

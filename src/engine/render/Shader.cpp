/*
 * Builds each built-in shader on first use and hands out that same object from then on, so callers
 * may keep its address and compare shaders by pointer.
 */
#include "engine/render/Shader.h"

#include "engine/render/ShaderSources.h"

namespace engine {

const Shader& Shader::Lit() {
    static const Shader shader("Lit", shaders::kLitVertex, shaders::kLitFragment);
    return shader;
}

const Shader& Shader::Unlit() {
    static const Shader shader("Unlit", shaders::kUnlitVertex, shaders::kUnlitFragment);
    return shader;
}

const Shader& Shader::Depth() {
    static const Shader shader("Depth", shaders::kDepthVertex, shaders::kDepthFragment);
    return shader;
}

const Shader* Shader::Find(const std::string& name) {
    // Builds all three if need be; the name must match exactly, case included.
    for (const Shader* s : {&Lit(), &Unlit(), &Depth()}) {
        if (s->Name() == name) return s;
    }
    return nullptr;
}

}  // namespace engine

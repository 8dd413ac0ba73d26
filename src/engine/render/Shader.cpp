/*
 * Keeps the built-in shaders and one process-wide store of named values. Each shader is a static
 * built on first use, so its address stays the same for the whole run. Setters and getters work on
 * the same store, which has a map per kind of value, so a float and a matrix may share a name.
 */
#include "engine/render/Shader.h"

#include "engine/render/ShaderSources.h"

namespace engine {

namespace {
Shader::Globals& Store() {
    static Shader::Globals globals;
    return globals;
}

template <typename T>
std::optional<T> Get(const std::map<std::string, T>& map, const std::string& name) {
    auto it = map.find(name);
    if (it == map.end()) return std::nullopt;
    return it->second;
}
}  // namespace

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
    // The list calls all three functions, so the first lookup builds every shader.
    for (const Shader* s : {&Lit(), &Unlit(), &Depth()}) {
        if (s->Name() == name) return s;
    }
    return nullptr;
}

void Shader::SetGlobalFloat(const std::string& name, float value) {
    Store().floats[name] = value;
}
void Shader::SetGlobalVector(const std::string& name, Vec4 value) {
    Store().vectors[name] = value;
}
void Shader::SetGlobalMatrix(const std::string& name, const Mat4& value) {
    Store().matrices[name] = value;
}
// Both overloads write to one map, so the later call replaces the earlier, whichever type it held.
// A null pointer is stored as an entry, not removed.
void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<RenderTexture> value) {
    Store().textures[name] = std::move(value);
}
void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<const Bitmap> value) {
    Store().textures[name] = std::move(value);
}

std::optional<float> Shader::GetGlobalFloat(const std::string& name) {
    return Get(Store().floats, name);
}
std::optional<Vec4> Shader::GetGlobalVector(const std::string& name) {
    return Get(Store().vectors, name);
}
std::optional<Mat4> Shader::GetGlobalMatrix(const std::string& name) {
    return Get(Store().matrices, name);
}

// The pointer leads into the map: setting the same name changes what it points to, and
// ClearGlobals ends its life.
const Shader::TextureValue* Shader::GetGlobalTexture(const std::string& name) {
    auto it = Store().textures.find(name);
    return it == Store().textures.end() ? nullptr : &it->second;
}

void Shader::ClearGlobals() {
    Store() = {};
}

const Shader::Globals& Shader::AllGlobals() {
    return Store();
}

}  // namespace engine

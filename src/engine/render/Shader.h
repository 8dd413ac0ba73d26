// A named shader of the engine's family, and the global shader values every draw can read.
// Shaders are descriptions (their GL programs live in the render system), so headless runs can
// name and compare them; global values are plain data too.
//
//   material->shader = Shader::Find("Lit");
//   Shader::SetGlobalMatrix("_ShadowMatrix", m);
//   Shader::SetGlobalTexture("_ShadowTex", depthTarget);
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/Math.h"

namespace engine {

class Bitmap;
class RenderTexture;

class Shader {
public:
    // Flat-shaded, lit by the directional light, shadowed by the published shadow map.
    static const Shader& Lit();
    // Colour and texture only; for sprites, particles and markers.
    static const Shader& Unlit();
    // Writes depth only; the replacement shader of shadow cameras.
    static const Shader& Depth();
    // One of the above by name ("Lit", "Unlit", "Depth"); null for any other name.
    static const Shader* Find(const std::string& name);

    const std::string& Name() const { return name_; }
    const char* VertexSource() const { return vertex_; }
    const char* FragmentSource() const { return fragment_; }

    // --- global values, read by every shader that declares a uniform of the same name
    using TextureValue = std::variant<std::shared_ptr<const Bitmap>, std::shared_ptr<RenderTexture>>;
    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalVector(const std::string& name, Vec4 value);
    static void SetGlobalMatrix(const std::string& name, const Mat4& value);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<RenderTexture> value);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<const Bitmap> value);
    static std::optional<float> GetGlobalFloat(const std::string& name);
    static std::optional<Vec4> GetGlobalVector(const std::string& name);
    static std::optional<Mat4> GetGlobalMatrix(const std::string& name);
    static const TextureValue* GetGlobalTexture(const std::string& name);
    // Forgets every global value (a fresh game or test starts from none).
    static void ClearGlobals();

    struct Globals {
        std::map<std::string, float> floats;
        std::map<std::string, Vec4> vectors;
        std::map<std::string, Mat4> matrices;
        std::map<std::string, TextureValue> textures;
    };
    static const Globals& AllGlobals();

private:
    Shader(std::string name, const char* vertex, const char* fragment)
        : name_(std::move(name)), vertex_(vertex), fragment_(fragment) {}

    std::string name_;
    const char* vertex_;
    const char* fragment_;
};

}  // namespace engine

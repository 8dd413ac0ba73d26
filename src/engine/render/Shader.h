// A named shader of the engine's family. Shaders are descriptions (their GL programs live in the
// render system), so headless runs can name and compare them. The values every draw of a frame
// reads besides its material's are FrameGlobals.
//
//   material->shader = Shader::Find("Lit");
#pragma once

#include <string>
#include <utility>

namespace engine {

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

private:
    Shader(std::string name, const char* vertex, const char* fragment)
        : name_(std::move(name)), vertex_(vertex), fragment_(fragment) {}

    std::string name_;
    const char* vertex_;
    const char* fragment_;
};

}  // namespace engine

// How a surface looks: a shader, a colour (multiplied with the vertex colours), an optional
// texture, named float values and whether it is drawn as transparent. Renderers share materials;
// a theme swaps whole arrays of them.
//
//   auto road = std::make_shared<Material>("Road", Color(0.35f, 0.37f, 0.42f, 1));
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Material", Color color = Color(1.f),
                      const Shader& shader = Shader::Lit())
        : name(std::move(name)), color(color), shader(&shader) {}

    std::string name;
    Color color;
    const Shader* shader;
    std::shared_ptr<const Bitmap> texture;  // null: plain colour; uploaded when first drawn
    // Alpha blended and drawn after the opaque objects, farthest first.
    bool transparent = false;
    // Both sides drawn (sprites, which may be turned away from the camera by a look-at).
    bool doubleSided = false;
    // A float's name as a small number, the same for a name everywhere in the process; the render
    // system finds each one's uniform once per program instead of by name at every draw.
    using FloatId = uint32_t;
    static FloatId FloatIdOf(std::string_view name);
    static std::string FloatName(FloatId id);

    struct FloatValue {
        FloatId id;
        float value;
    };
    // Values for uniforms of the same name (e.g. "_Round" for soft round particles), by id.
    std::vector<FloatValue> floats;

    void SetFloat(std::string_view name, float value);
    // The value set for `id`, if any.
    const float* FindFloat(FloatId id) const;
    // In the order materials were made (a copy is a new one): what the renderer sorts draws by,
    // so that which of two faces in one plane shows is the same every run.
    uint64_t Id() const { return id_.value; }

private:
    struct MadeOrder {
        MadeOrder() : value(Next()) {}
        MadeOrder(const MadeOrder&) : value(Next()) {}
        MadeOrder& operator=(const MadeOrder&) { return *this; }
        static uint64_t Next() {
            static std::atomic<uint64_t> next{1};
            return next++;
        }
        uint64_t value;
    };
    MadeOrder id_;
};

}  // namespace engine

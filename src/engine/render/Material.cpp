/*
 * Gives float names process-wide numeric ids and stores a material's values under them. An id is
 * the name's index in one shared list guarded by a mutex; names are only appended, so an id stays
 * valid once given out.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {
// The process's: an id means the same name to every engine and GL context, and tools build
// materials on threads of their own.
struct FloatNames {
    std::mutex mutex;
    std::vector<std::string> names;
};
FloatNames& Names() {
    static FloatNames names;
    return names;
}
}  // namespace

// Finds or adds the name under one lock, so two threads asking for the same new name get the same
// id.
Material::FloatId Material::FloatIdOf(std::string_view name) {
    FloatNames& n = Names();
    std::lock_guard lock(n.mutex);
    const auto it = std::find(n.names.begin(), n.names.end(), name);
    if (it != n.names.end()) return FloatId(it - n.names.begin());
    n.names.emplace_back(name);
    return FloatId(n.names.size() - 1);
}

std::string Material::FloatName(FloatId id) {
    FloatNames& n = Names();
    std::lock_guard lock(n.mutex);
    // Returns a copy, as another thread may grow the list after the unlock.
    return id < n.names.size() ? n.names[id] : std::string();
}

void Material::SetFloat(std::string_view name, float value) {
    const FloatId id = FloatIdOf(name);
    const auto it =
        std::find_if(floats.begin(), floats.end(), [id](const FloatValue& f) { return f.id == id; });
    // Overwriting keeps one entry per id.
    if (it != floats.end()) {
        it->value = value;
    } else {
        floats.push_back({id, value});
    }
}

const float* Material::FindFloat(FloatId id) const {
    const auto it =
        std::find_if(floats.begin(), floats.end(), [id](const FloatValue& f) { return f.id == id; });
    return it != floats.end() ? &it->value : nullptr;
}

}  // namespace engine

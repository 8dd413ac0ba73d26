/*
 * Demangles a type's runtime name and puts a dot in place of each "::".
 */
#include "core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Orvo {

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence free as deleter. `full` may point into this
    // buffer, so the buffer must outlive it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string_view full = status == 0 && demangled ? demangled.get() : type.name();
    std::string name;
    for (size_t at = 0; at < full.size(); ++at) {
        const bool separator = full.compare(at, 2, "::") == 0;
        name += separator ? '.' : full[at];
        if (separator) ++at;
    }
    return name;
}

}  // namespace Orvo

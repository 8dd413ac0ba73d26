#include "engine/PointerOverUi.h"

namespace engine {

namespace {
PointerOverControlHook& Hook() {
    static PointerOverControlHook hook;
    return hook;
}
}  // namespace

void SetPointerOverControlHook(PointerOverControlHook hook) {
    Hook() = std::move(hook);
}

bool IsPointerOverControl(int fingerId) {
    const PointerOverControlHook& hook = Hook();
    return hook ? hook(fingerId) : false;
}

}  // namespace engine

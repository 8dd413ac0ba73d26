#include "engine/PointerOverUi.h"

#include <utility>

#include "engine/Engine.h"

namespace engine {

namespace {
// One per engine: a level played headless beside the editor has an event system of its own.
struct ControlTest {
    PointerOverControlTest test;
};
}  // namespace

bool IsPointerOverControl(int fingerId) {
    if (!Engine::HasCurrent()) return false;
    const PointerOverControlTest& test = Engine::Current().state.Get<ControlTest>().test;
    return test && test(fingerId);
}

PointerOverControlTest SetPointerOverControlTest(PointerOverControlTest test) {
    if (!Engine::HasCurrent()) return {};
    return std::exchange(Engine::Current().state.Get<ControlTest>().test, std::move(test));
}

}  // namespace engine

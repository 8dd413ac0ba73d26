#include "engine/PointerOverUi.h"

#include <utility>

namespace engine {

namespace {
PointerOverControlTest& CurrentTest() {
    static PointerOverControlTest test;
    return test;
}
}  // namespace

bool IsPointerOverControl(int fingerId) {
    const PointerOverControlTest& test = CurrentTest();
    return test && test(fingerId);
}

PointerOverControlTest SetPointerOverControlTest(PointerOverControlTest test) {
    return std::exchange(CurrentTest(), std::move(test));
}

}  // namespace engine

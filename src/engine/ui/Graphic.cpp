/*
 * Computes the draw colour: tint scales every channel, group alpha only opacity.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiTree.h"

namespace engine {

Color Graphic::DrawColor(const UiElement& element) const {
    Color c = color * tint_;
    c.a *= element.alpha;
    return c;
}

}  // namespace engine

/*
 * Keeps enabled graphics listed with their world and combines the colours they draw with.
 */
#include "engine/ui/Graphic.h"

#include "engine/World.h"
#include "engine/ui/UiTree.h"

namespace engine {

void Graphic::OnEnable() {
    World::Enlist(GetWorld().graphics_, *this);
}

void Graphic::OnDisable() {
    World::Delist(GetWorld().graphics_, *this);
}

Color Graphic::DrawColor(const UiElement& element) const {
    Color c = color * tint_;
    // The group alpha scales opacity alone, leaving red, green and blue unchanged.
    c.a *= element.alpha;
    return c;
}

}  // namespace engine

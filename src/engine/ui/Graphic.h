// Base of everything the UI draws. A graphic on an element takes touches over its rectangle
// (unless `raycastTarget` is off); its colour is multiplied by the tint its control sets and by
// the alpha of the canvas groups above it.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class UiMesh;
struct UiElement;

class Graphic : public Component {
public:
    Color color{1.f};
    bool raycastTarget = true;

    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // Set by a control (pressed, disabled); multiplies the colour.
    void SetTint(Color tint) { tint_ = tint; }
    Color Tint() const { return tint_; }

    // Appends this graphic's shapes for the element, in screen pixels.
    virtual void Build(UiMesh& mesh, const UiElement& element) const = 0;

    // While enabled, the graphic is in its world's list of graphics; a kind of graphic that has
    // hooks of its own calls these from them.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The colour to draw with: own colour, tint and group alpha.
    Color DrawColor(const UiElement& element) const;

private:
    Color tint_{1.f};
};

}  // namespace engine

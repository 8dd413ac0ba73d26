/*
 * Builds the shared pieces of the interface in code: layers, cards, labels, icons and buttons.
 * Both button kinds start from ButtonBase(), which stacks a face over a darker base, and then
 * reach that face through the button's targetGraphic to hang their icon or text on it. Since the
 * content is a child of the face, it sinks with it when PressLook reacts to a press.
 */
#include "ui/UiLook.h"

#include "core/SoundManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Orvo::UiLook {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr float kButtonDrop = 12.f;  // canvas units the shadow sits below a button

// Pressing sinks the face onto its shadow, so a press is seen on any colour.
class PressLook : public engine::Component {
public:
    engine::Weak<engine::Button> button;
    engine::Weak<SceneObject> face;
    // Held here so that the tap sound's connection belongs to the button's own object.
    engine::Connection click;

    void LateUpdate() override {
        engine::Button* b = button.Get();
        SceneObject* f = face.Get();
        if (!b || !f) return;
        // A press moves the face down by 12 * 0.6 = 7.2 units, leaving 4.8 of the base's drop in
        // view. A button that is not interactable stays up.
        const float sunk = b->IsPressed() && b->IsInteractable() ? -kButtonDrop * 0.6f : 0.f;
        // Written every frame, so another position given to the face does not last; move the
        // button's root instead.
        f->SetLocalPosition({0.f, sunk, 0.f});
    }
};

// A coloured face over a darker base of the same shape; the face carries the button.
engine::Button& ButtonBase(engine::World& w, SceneObject& parent, const std::string& name,
                           const engine::Sprite& shape, Color color) {
    SceneObject& root = engine::CreateUiObject(w, parent, name);
    // The base takes 72% of each colour channel and the full alpha: a channel of 0.5 becomes 0.36.
    engine::Image& base =
        engine::CreatePanel(w, root, "Base", color * Color(0.72f, 0.72f, 0.72f, 1.f), false);
    base.sprite = shape;
    // Slicing keeps a border's corners unstretched; a sprite with no border is simply scaled.
    base.type = shape.border == engine::Vec4(0.f) ? engine::ImageType::Simple : engine::ImageType::Sliced;
    base.raycastTarget = false;
    Rect(base).Stretch();
    // The offset leaves a strip of the base visible below the face.
    Rect(base).SetAnchoredPosition({0.f, -kButtonDrop});
    engine::Image& faceImage = engine::CreatePanel(w, root, "Face", color, false);
    faceImage.sprite = shape;
    faceImage.type = base.type;
    faceImage.raycastTarget = false;
    Rect(faceImage).Stretch();
    // The root takes the touches over the face and its base.
    engine::Image& hit = engine::CreatePanel(w, root, "Hit", Color(0.f), false);
    Rect(hit).Stretch();
    // As the first sibling it lies behind the base and face. It is also no child of the face, so
    // the touch area stays still while the face sinks.
    hit.Owner().SetAsFirstSibling();
    auto& button = root.AddComponent<engine::Button>();
    // The press tint goes to the face alone, and callers find the face through this field.
    button.targetGraphic = faceImage;
    button.pressedColor = {0.88f, 0.88f, 0.88f, 1.f};
    button.highlightedColor = {1.f, 1.f, 1.f, 1.f};
    auto& look = root.AddComponent<PressLook>();
    look.button = button;
    look.face = faceImage.Owner();
    // The sound manager is looked up at each click, so the button also works without one.
    look.click = button.onClick.Connect([] {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("tap");
    });
    return button;
}
}  // namespace

engine::RectTransform& Rect(const engine::Component& c) {
    return Rect(c.Owner());
}

engine::RectTransform& Rect(const SceneObject& o) {
    // The object must have a RectTransform, because the result is dereferenced without a test.
    return *o.GetComponent<engine::RectTransform>();
}

void Place(const engine::Component& c, Vec2 anchor, Vec2 size, Vec2 position) {
    Rect(c).Place(anchor, size, position);
}

SceneObject& Layer(engine::World& w, SceneObject& parent, const std::string& name) {
    SceneObject& o = engine::CreateUiObject(w, parent, name);
    Rect(o).Stretch();
    return o;
}

engine::Image& Card(engine::World& w, SceneObject& parent, const std::string& name, Color color) {
    engine::Image& card = engine::CreatePanel(w, parent, name, color);
    engine::Image& shadow = engine::CreatePanel(w, card.Owner(), "Shadow", kShadow, false);
    shadow.sprite = engine::DefaultSprites::Get().shadow;
    shadow.type = engine::ImageType::Sliced;
    shadow.raycastTarget = false;
    Rect(shadow).Stretch(-36.f);
    Rect(shadow).SetAnchoredPosition({0.f, -14.f});
    // The shadow is a child so it moves and scales with the card, but it draws under it: the card's
    // face is a second image over the shadow.
    engine::Image& face = engine::CreatePanel(w, card.Owner(), "Face", color);
    face.raycastTarget = false;
    Rect(face).Stretch();
    // A parent draws before its children, so its own colour would lie under the shadow. To
    // recolour a card later, change the Face child; colouring the returned image paints beneath
    // the shadow.
    card.color = Color(0.f);
    return card;
}

engine::Text& Label(engine::World& w, SceneObject& parent, const std::string& name, const std::string& text,
                    float size, Color color, engine::TextAnchor align) {
    engine::Text& label = engine::CreateText(w, parent, name, text, size, color);
    label.alignment = align;
    return label;
}

engine::Image& Icon(engine::World& w, SceneObject& parent, const std::string& name,
                    const engine::Sprite& sprite, Color color) {
    engine::Image& icon = engine::CreatePanel(w, parent, name, color, false);
    icon.sprite = sprite;
    icon.preserveAspect = true;
    // Lets touches through to what lies behind, such as a button's hit area.
    icon.raycastTarget = false;
    return icon;
}

engine::Button& IconButton(engine::World& w, SceneObject& parent, const std::string& name,
                           const engine::Sprite& icon, Color color) {
    engine::Button& button = ButtonBase(w, parent, name, engine::DefaultSprites::Get().circle, color);
    SceneObject& face = button.targetGraphic->Owner();
    engine::Image& image = Icon(w, face, "Icon", icon, kWhite);
    Rect(image).Stretch();
    // Narrowed after Stretch(), which would set the anchors back. The icon gets the middle 60% of
    // the face: on one 100 units wide, from 20 to 80.
    Rect(image).anchorMin = {0.2f, 0.2f};
    Rect(image).anchorMax = {0.8f, 0.8f};
    return button;
}

engine::Button& LabelButton(engine::World& w, SceneObject& parent, const std::string& name,
                            const std::string& label, const engine::Sprite& icon, Color color) {
    engine::Button& button = ButtonBase(w, parent, name, engine::DefaultSprites::Get().roundedRect, color);
    SceneObject& face = button.targetGraphic->Owner();
    engine::Text& text = Label(w, face, "Label", label, 68.f, kWhite);
    Rect(text).Stretch();
    // With an empty sprite the text keeps the whole face.
    if (icon) {
        engine::Image& image = Icon(w, face, "Icon", icon, kWhite);
        // Anchored and pivoted at the left middle, the icon covers 40 to 130 units from the left
        // edge at any button width.
        Rect(image).anchorMin = Rect(image).anchorMax = {0.f, 0.5f};
        Rect(image).pivot = {0.f, 0.5f};
        Rect(image).sizeDelta = {90.f, 90.f};
        Rect(image).SetAnchoredPosition({40.f, 0.f});
        Rect(text).anchorMin.x = 0.f;
        // The text area loses 110 units of width and its centre moves right by half of that, so
        // only the left side gives way: on a face 500 wide it runs from 110 to 500.
        Rect(text).sizeDelta = {-110.f, 0.f};
        Rect(text).SetAnchoredPosition({55.f, 0.f});
    }
    return button;
}

}  // namespace Orvo::UiLook

/*
 * Assembles controls as small object trees: a root with a RectTransform, child images and texts
 * laid out by anchors, and last the component that drives them. The larger builders go through
 * CreatePanel and CreateText, which go through CreateUiObject, so the objects made here have a
 * RectTransform before Rect() is called on them. The control component is added after its children
 * because it is then pointed at their graphics and rects.
 */
#include "engine/ui/DefaultControls.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
RectTransform& Rect(SceneObject& o) {
    // Dereferences without a check, so the object must already have a RectTransform, as those from
    // CreateUiObject do.
    return *o.GetComponent<RectTransform>();
}
}  // namespace

SceneObject& CreateUiObject(World& world, SceneObject& parent, const std::string& name) {
    SceneObject& o = world.CreateObject(name, &parent);
    o.AddComponent<RectTransform>();
    return o;
}

Image& CreatePanel(World& world, SceneObject& parent, const std::string& name, Color color, bool rounded) {
    SceneObject& o = CreateUiObject(world, parent, name);
    auto& image = o.AddComponent<Image>();
    image.color = color;
    // Left out for callers that set a sprite of their own afterwards, such as the checkmark and
    // the slider's handle.
    if (rounded) {
        image.sprite = DefaultSprites::Get().roundedRect;
        image.type = ImageType::Sliced;
    }
    return image;
}

Text& CreateText(World& world, SceneObject& parent, const std::string& name, const std::string& text,
                 float size, Color color) {
    SceneObject& o = CreateUiObject(world, parent, name);
    auto& t = o.AddComponent<Text>();
    t.SetText(text);
    t.fontSize = size;
    t.color = color;
    return t;
}

Button& CreateButton(World& world, SceneObject& parent, const std::string& label, Color color,
                     const UiPalette& palette) {
    // The panel's object doubles as the button's root, so a touch on the background or on the
    // label finds the Button, on the object itself or on an ancestor.
    Image& background = CreatePanel(world, parent, label + " Button", color);
    SceneObject& o = background.Owner();
    Rect(o).sizeDelta = {480.f, 150.f};
    Text& text = CreateText(world, o, "Label", label, 64.f, palette.onAccent);
    Rect(text.Owner()).Stretch();
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = background;
    return button;
}

Toggle& CreateToggle(World& world, SceneObject& parent, const std::string& label, const UiPalette& palette) {
    SceneObject& o = CreateUiObject(world, parent, label + " Toggle");
    Rect(o).sizeDelta = {600.f, 110.f};
    Image& box = CreatePanel(world, o, "Box", palette.well);
    Rect(box.Owner()).Place({0.f, 0.5f}, {100.f, 100.f});
    Image& check = CreatePanel(world, box.Owner(), "Checkmark", palette.accent, false);
    check.sprite = DefaultSprites::Get().checkmark;
    Rect(check.Owner()).Stretch(8.f);
    Text& text = CreateText(world, o, "Label", label, 56.f, palette.ink);
    text.alignment = TextAnchor::MiddleLeft;
    Rect(text.Owner()).Stretch();
    Rect(text.Owner()).anchorMin.x = 0.f;
    // Stretched anchors make sizeDelta a difference from the parent: 600 - 130 leaves 470 units.
    // The shift of 65, half of the 130, puts the whole gap on the left, so with a centred pivot
    // the label runs from 130 to 600, clear of the 100-unit box.
    Rect(text.Owner()).sizeDelta = {-130.f, 0.f};
    Rect(text.Owner()).SetAnchoredPosition({65.f, 0.f});
    auto& toggle = o.AddComponent<Toggle>();
    toggle.targetGraphic = box;
    toggle.graphic = check;
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

Slider& CreateSlider(World& world, SceneObject& parent, const UiPalette& palette) {
    SceneObject& o = CreateUiObject(world, parent, "Slider");
    Rect(o).sizeDelta = {700.f, 80.f};
    Image& track = CreatePanel(world, o, "Background", palette.well);
    Rect(track.Owner()).Stretch();
    // The bar takes the middle 40% of the height: 0.3 to 0.7 of 80 is 32 units. The fill area
    // repeats these anchors, so the fill lines up with the track.
    Rect(track.Owner()).anchorMin.y = 0.3f;
    Rect(track.Owner()).anchorMax.y = 0.7f;
    SceneObject& fillArea = CreateUiObject(world, o, "Fill Area");
    Rect(fillArea).Stretch();
    Rect(fillArea).anchorMin.y = 0.3f;
    Rect(fillArea).anchorMax.y = 0.7f;
    Image& fill = CreatePanel(world, fillArea, "Fill", palette.accent);
    // With no size of its own, the fill is just as large as the span of its anchors.
    Rect(fill.Owner()).sizeDelta = Vec2(0.f);
    SceneObject& handleArea = CreateUiObject(world, o, "Handle Slide Area");
    Rect(handleArea).Stretch();
    // Narrower by one handle width: a handle centred on the area's ends sits at 40 and 660 of 700,
    // so its 80 units stay within the slider.
    Rect(handleArea).sizeDelta = {-80.f, 0.f};
    Image& handle = CreatePanel(world, handleArea, "Handle", palette.surface, false);
    handle.sprite = DefaultSprites::Get().circle;
    Rect(handle.Owner()).sizeDelta = {80.f, 0.f};
    Image& dot = CreatePanel(world, handle.Owner(), "Dot", palette.accent, false);
    dot.sprite = DefaultSprites::Get().circle;
    Rect(dot.Owner()).Stretch(16.f);
    auto& slider = o.AddComponent<Slider>();
    slider.targetGraphic = handle;
    slider.fillRect = Rect(fill.Owner());
    slider.handleRect = Rect(handle.Owner());
    slider.SetValue(0.f);
    return slider;
}

InputField& CreateInputField(World& world, SceneObject& parent, const std::string& placeholder,
                             const UiPalette& palette) {
    Image& background = CreatePanel(world, parent, "InputField", palette.well);
    SceneObject& o = background.Owner();
    Rect(o).sizeDelta = {700.f, 120.f};
    Text& hint = CreateText(world, o, "Placeholder", placeholder, 52.f, palette.placeholder);
    hint.alignment = TextAnchor::MiddleLeft;
    // The hint and the typed text get the same inset, so they start at the same spot.
    Rect(hint.Owner()).Stretch(32.f);
    Text& text = CreateText(world, o, "Text", "", 52.f, palette.ink);
    text.alignment = TextAnchor::MiddleLeft;
    text.wrap = false;
    Rect(text.Owner()).Stretch(32.f);
    auto& field = o.AddComponent<InputField>();
    field.targetGraphic = background;
    field.textComponent = text;
    field.placeholder = hint;
    return field;
}

ScrollRect& CreateScrollView(World& world, SceneObject& parent, bool horizontal, const UiPalette& palette) {
    Image& background = CreatePanel(world, parent, "Scroll View", palette.well);
    SceneObject& o = background.Owner();
    Rect(o).sizeDelta = {800.f, 400.f};
    SceneObject& viewport = CreateUiObject(world, o, "Viewport");
    Rect(viewport).Stretch(12.f);
    viewport.AddComponent<RectMask>();
    SceneObject& content = CreateUiObject(world, viewport, "Content");
    RectTransform& c = Rect(content);
    // Anchored at the top left so rows and pages grow away from the start.
    c.anchorMin = c.anchorMax = c.pivot = {0.f, 1.f};
    // Both anchors share a point, so sizeDelta is the content's actual size: nothing until the
    // caller sets it.
    c.sizeDelta = Vec2(0.f);
    auto& scroll = o.AddComponent<ScrollRect>();
    scroll.viewport = Rect(viewport);
    scroll.content = c;
    scroll.horizontal = horizontal;
    scroll.vertical = !horizontal;
    return scroll;
}

}  // namespace engine

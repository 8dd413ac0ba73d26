#include "data/TuningPanelBuilder.h"

#include "data/UISlider.h"
#include "data/UITuning.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Orvo {

using namespace engine;

namespace {

// Canvas units.
constexpr float kMargin = 32.f;         // from the canvas corner
constexpr int kPanelSortingOrder = 50;  // over the screens, under the loading overlay and messages
constexpr float kToggleSize = 72.f;
constexpr float kCardWidth = 760.f;
constexpr float kPadding = 40.f;
constexpr float kTitleHeight = 112.f;
constexpr float kRowHeight = 150.f;
constexpr int kRowsShown = 3;  // the movement tunables
constexpr float kButtonHeight = 110.f;
constexpr float kCardHeight = kTitleHeight + kRowsShown * kRowHeight + 24.f + kButtonHeight + kPadding;

const Color kBackdrop{0.1f, 0.15f, 0.35f, 0.25f};

RectTransform& Rect(SceneObject& o) {
    return *o.GetComponent<RectTransform>();
}

RectTransform& Rect(Component& c) {
    return Rect(c.Owner());
}

// A strip across the parent's width, `top` units below its top edge.
void Strip(RectTransform& rt, float top, float height, float inset = 0.f) {
    rt.anchorMin = {0.f, 1.f};
    rt.anchorMax = {1.f, 1.f};
    rt.pivot = {0.5f, 1.f};
    rt.sizeDelta = {-2.f * inset, height};
    rt.SetAnchoredPosition({0.f, -top});
}

Image& Circle(World& w, SceneObject& parent, const std::string& name, const Sprite& sprite, Color color,
              float size) {
    Image& image = CreatePanel(w, parent, name, color, false);
    image.sprite = sprite;
    Rect(image).Place({0.5f, 0.5f}, Vec2(size));
    return image;
}

// A designer's tool, not a player's: a small sliders mark on a faint disc, unlike the home
// screen's settings gear. The disc turns to the accent colour while the panel is open.
Toggle& BuildSlidersToggle(World& w, SceneObject& parent, const UiPalette& palette) {
    const DefaultSprites& sprites = DefaultSprites::Get();
    Image& disc = CreatePanel(w, parent, "Tuning Toggle", kBackdrop, false);
    disc.sprite = sprites.circle;
    Rect(disc).Place({0.f, 1.f}, Vec2(kToggleSize), {kMargin, -kMargin});
    SceneObject& o = disc.Owner();
    Image& on = Circle(w, o, "On", sprites.circle, palette.accent, kToggleSize);
    const Color mark{1.f, 1.f, 1.f, 0.85f};
    const float knobs[3] = {-9.f, 8.f, -2.f};  // where each slider's knob sits along its track
    for (int i = 0; i < 3; ++i) {
        const float y = 13.f - 13.f * float(i);
        Image& track = CreatePanel(w, o, "Track", mark, false);
        Rect(track).Place({0.5f, 0.5f}, {38.f, 4.f}, {0.f, y});
        Image& knob = Circle(w, o, "Knob", sprites.circle, mark, 12.f);
        Rect(knob).SetAnchoredPosition({knobs[i], y});
    }
    auto& toggle = o.AddComponent<Toggle>();
    toggle.targetGraphic = disc;
    toggle.graphic = on;
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

// Rows stack downwards in the order they are built, as the engine has no layout group.
SceneObject& BuildRow(World& w, SceneObject* parent, const UiPalette& palette) {
    SceneObject& row = w.CreateObject("TuningRow", parent);
    const float top = parent ? float(parent->ChildCount() - 1) * kRowHeight : 0.f;
    Strip(row.AddComponent<RectTransform>(), top, kRowHeight);
    Text& name = CreateText(w, row, "Name", "", 46.f, palette.ink);
    name.alignment = TextAnchor::MiddleLeft;
    Strip(Rect(name), 0.f, 60.f);
    Text& number = CreateText(w, row, "Number", "", 46.f, palette.accent);
    number.alignment = TextAnchor::MiddleRight;
    Strip(Rect(number), 0.f, 60.f);
    Slider& slider = CreateSlider(w, row, palette);
    Strip(Rect(slider), 62.f, 80.f);
    row.AddComponent<UISlider>().Attach(name, slider, number);
    return row;
}

Button& BuildButton(World& w, SceneObject& card, const std::string& label, Color color, float anchorX,
                    const UiPalette& palette) {
    Button& button = CreateButton(w, card, label, color, palette);
    const float width = (kCardWidth - 2.f * kPadding - 24.f) / 2.f;
    const float x = anchorX == 0.f ? kPadding : -kPadding;
    Rect(button).Place({anchorX, 0.f}, {width, kButtonHeight}, {x, kPadding});
    button.Owner().GetComponentInChildren<Text>()->fontSize = 50.f;
    return button;
}

}  // namespace

UITuning& BuildTuningPanel(World& w, SceneObject& canvas) {
    const UiPalette palette;
    SceneObject& root = CreateUiObject(w, canvas, "Tuning");
    Rect(root).Stretch();
    auto& tuning = root.AddComponent<UITuning>();
    tuning.toggleHide = BuildSlidersToggle(w, root, palette);

    // The open panel draws over the screens around play (home's gear, the coin counter), which lie
    // on a canvas of their own above the play hud.
    SceneObject& layer = CreateUiObject(w, root, "PanelLayer");
    Rect(layer).Stretch();
    auto& layerCanvas = layer.AddComponent<Canvas>();
    layerCanvas.overrideSorting = true;
    layerCanvas.sortingOrder = kPanelSortingOrder;
    SceneObject& panel = CreateUiObject(w, layer, "TunningPanel");
    Rect(panel).Place({0.f, 1.f}, {kCardWidth, kCardHeight}, {kMargin, -kMargin - kToggleSize - 20.f});
    Image& shadow = CreatePanel(w, panel, "Shadow", {0.05f, 0.1f, 0.3f, 0.28f}, false);
    shadow.sprite = DefaultSprites::Get().shadow;
    shadow.type = ImageType::Sliced;
    Rect(shadow).Stretch(-20.f);
    Rect(shadow).SetAnchoredPosition({0.f, -12.f});
    Image& card = CreatePanel(w, panel, "Card", palette.surface);
    Rect(card).Stretch();
    SceneObject& c = card.Owner();

    Text& title = CreateText(w, c, "Title", "Tuning", 54.f, palette.ink);
    title.alignment = TextAnchor::MiddleLeft;
    Strip(Rect(title), 24.f, 72.f, kPadding);
    SceneObject& content = CreateUiObject(w, c, "Content");
    Strip(Rect(content), kTitleHeight, kRowsShown * kRowHeight, kPadding);

    tuning.btnSave = BuildButton(w, c, "Save", palette.accent, 0.f, palette);
    tuning.btnLoad = BuildButton(w, c, "Load", {0.33f, 0.8f, 0.45f, 1.f}, 1.f, palette);
    tuning.TunningPanel = panel;
    tuning.content = content;
    tuning.rowTemplate = {"TuningRow", [palette](World& world, SceneObject* parent) -> SceneObject& {
                              return BuildRow(world, parent, palette);
                          }};
    return tuning;
}

}  // namespace Orvo

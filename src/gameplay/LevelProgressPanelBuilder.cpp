/*
 * Builds the card from its parts, then joins two components on the card's object: LevelProgressUI
 * holds the values and LevelProgressPanel shows them. The view gets its controls before it is
 * given to the progress, and the progress needs its view before the first SetFillAmount, or that
 * call reaches no control. The par tag starts hidden and appears once a par is known.
 */
#include "gameplay/LevelProgressPanelBuilder.h"

#include "engine/World.h"
#include "engine/ui/CoversView.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/LevelProgressPanel.h"
#include "gameplay/LevelProgressUI.h"

namespace Orvo {

using namespace engine;

namespace {

// Canvas units.
constexpr float kTop = 36.f;  // level with the tuning gear
constexpr Vec2 kCardSize{620.f, 176.f};
constexpr float kPadding = 40.f;
constexpr float kRowHeight = 80.f;
constexpr float kTrackHeight = 44.f;
constexpr float kFillInset = 6.f;
constexpr float kCornerTexels = 28.f;     // of the rounded sprite
constexpr Vec2 kParTagSize{300.f, 64.f};  // hanging under the card

const Color kShadow{0.05f, 0.1f, 0.3f, 0.28f};
const Color kFill{0.33f, 0.8f, 0.45f, 1.f};

RectTransform& Rect(Component& c) {
    return *c.Owner().GetComponent<RectTransform>();
}

// A rounded image whose ends are half circles at `height`.
Image& Pill(World& w, SceneObject& parent, const char* name, Color color, float height) {
    Image& image = CreatePanel(w, parent, name, color);
    // The sprite's 28-texel corner is scaled to half the height: the 44-unit track gives 22 / 28,
    // about 0.79, and the 32-unit fill inside it 16 / 28, about 0.57.
    image.slicedScale = height * 0.5f / kCornerTexels;
    image.raycastTarget = false;
    return image;
}

Text& Label(World& w, SceneObject& parent, const char* name, float size, Color color, TextAnchor align) {
    Text& text = CreateText(w, parent, name, "", size, color);
    text.alignment = align;
    text.wrap = false;
    return text;
}

}  // namespace

LevelProgressUI& BuildLevelProgressPanel(World& w, SceneObject& canvas) {
    const UiPalette palette;
    Image& shadow = CreatePanel(w, canvas, "LevelProgress Shadow", kShadow, false);
    shadow.sprite = DefaultSprites::Get().shadow;
    shadow.type = ImageType::Sliced;
    shadow.raycastTarget = false;
    Rect(shadow).Place({0.5f, 1.f}, kCardSize + Vec2(40.f), {0.f, -kTop + 8.f});
    Image& card = CreatePanel(w, canvas, "LevelProgress", palette.surface);
    card.raycastTarget = false;
    Rect(card).Place({0.5f, 1.f}, kCardSize, {0.f, -kTop});
    card.Owner().AddComponent<CoversView>();
    SceneObject& c = card.Owner();

    // Half the card less the padding, 310 - 40 = 270 units, so caption and count meet at the
    // middle without overlapping.
    const Vec2 row{kCardSize.x * 0.5f - kPadding, kRowHeight};
    Text& caption = Label(w, c, "Level", 60.f, palette.ink, TextAnchor::MiddleLeft);
    Rect(caption).Place({0.f, 1.f}, row, {kPadding, -20.f});
    Text& count = Label(w, c, "Eggs", 52.f, palette.ink, TextAnchor::MiddleRight);
    Rect(count).Place({1.f, 1.f}, row, {-kPadding, -20.f});

    Image& track = Pill(w, c, "Bar", palette.well, kTrackHeight);
    Rect(track).Place({0.5f, 0.f}, {kCardSize.x - 2.f * kPadding, kTrackHeight}, {0.f, 32.f});
    // The fill's anchors are measured in this inset area, so a full bar still stops 6 units short
    // of the track's edge.
    SceneObject& fillArea = CreateUiObject(w, track.Owner(), "Fill Area");
    fillArea.GetComponent<RectTransform>()->Stretch(kFillInset);
    Image& fill = Pill(w, fillArea, "Fill", kFill, kTrackHeight - 2.f * kFillInset);
    Rect(fill).Stretch();

    Image& tag = Pill(w, c, "ParTag", palette.surface, kParTagSize.y);
    Rect(tag).Place({0.5f, 0.f}, kParTagSize, {0.f, -kParTagSize.y - 10.f});
    Text& par = Label(w, tag.Owner(), "Par", 40.f, palette.ink, TextAnchor::MiddleCenter);
    Rect(par).Stretch();
    // Must start hidden: UpdatePar returns early while the par stays unknown, so it would not hide
    // an empty tag.
    tag.Owner().SetActive(false);

    auto& view = c.AddComponent<LevelProgressPanel>();
    view.levelText = caption;
    view.parText = par;
    view.progressText = count;
    view.fill = Rect(fill);
    auto& progress = c.AddComponent<LevelProgressUI>();
    progress.view = &view;
    // A stretched fill spans its whole area, so without this the bar would look full until the
    // first progress.
    progress.SetFillAmount(0.f);
    return progress;
}

}  // namespace Orvo

/*
 * Builds a canvas of sample controls and one component that makes some of them react. The scene
 * callback adds that component first; the card and button builders then hand it links to what they
 * create. Its Start reads the slider and button links once, so they must be filled before it runs,
 * while its Update drives the countdown ring. The builders rely on later siblings drawing over
 * earlier ones, so backgrounds and shadows are created first.
 */
#include "app/UiDemoScene.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace app {

using namespace engine;

namespace {

const Color kSky{0.42f, 0.7f, 1.f, 1.f};
const Color kGreen{0.33f, 0.8f, 0.45f, 1.f};
const Color kOrange{1.f, 0.62f, 0.25f, 1.f};
const Color kPink{1.f, 0.45f, 0.6f, 1.f};
const Color kGold{1.f, 0.8f, 0.2f, 1.f};
const Color kWhite{1.f};

// The component must sit on an object that has a RectTransform, as the result is dereferenced
// straight away.
RectTransform& Rect(Component& c) {
    return *c.Owner().GetComponent<RectTransform>();
}

// Places an element of the card at `top` units below the card's top edge, centred.
void AtTop(RectTransform& rt, float top, Vec2 size, float x = 0.f) {
    rt.Place({0.5f, 1.f}, size, {x, -top});
}

Text& Label(World& w, SceneObject& parent, const std::string& text, float size, Color color,
            TextAnchor align) {
    Text& t = CreateText(w, parent, text, text, size, color);
    t.alignment = align;
    return t;
}

// The demo's behaviour: the slider's number follows it, the countdown ring runs, the buttons
// click with the tap sound.
class UiDemo : public Component {
public:
    Weak<Slider> slider;
    Weak<Text> sliderValue;
    Weak<Image> ring;
    Weak<Text> ringNumber;
    Weak<Button> play;
    Weak<Button> shop;

    void Start() override {
        // The click handlers below use this pointer without a test, so it is set before they are
        // connected.
        audio_ = &Owner().AddComponent<AudioSource>();
        if (Slider* s = slider.Get()) {
            onSlide_ = s->onValueChanged.Connect([this](float v) { ShowSlider(v); });
            // BuildCard set the slider's value before this listener existed, so the number is
            // written once here.
            ShowSlider(s->Value());
        }
        if (Button* b = play.Get())
            onPlay_ = b->onClick.Connect([this] { audio_->PlayOneShot("Sounds/select"); });
        if (Button* b = shop.Get())
            onShop_ = b->onClick.Connect([this] { audio_->PlayOneShot("Sounds/tap"); });
    }

    void Update() override {
        time_ += Engine::Current().time.DeltaTime();
        // A five second countdown that starts over, as the revive screen's ring does.
        const float left = 5.f - std::fmod(time_ + 1.6f, 5.f);
        // With time_ at 0, left is 5 - 1.6 = 3.4: a ring 68% full around the number 4. As left
        // stays above 0 and never passes 5, rounding up counts from 5 to 1 and never shows 0.
        if (Image* r = ring.Get()) r->SetFillAmount(left / 5.f);
        if (Text* n = ringNumber.Get()) n->SetText(std::to_string(int(std::ceil(left))));
    }

private:
    void ShowSlider(float v) {
        // Rounds to one decimal: 3.14 becomes 31.4, then 31, then 3.1.
        if (Text* t = sliderValue.Get()) t->SetText(Format("{0}", std::round(v * 10.f) / 10.f));
    }

    AudioSource* audio_ = nullptr;
    float time_ = 0.f;
    Connection onSlide_, onPlay_, onShop_;
};

void BuildTopBar(World& w, SceneObject& canvas) {
    Image& coins = CreatePanel(w, canvas, "Coins", {0.1f, 0.15f, 0.35f, 0.35f});
    Rect(coins).Place({1.f, 1.f}, {330.f, 110.f}, {-40.f, -50.f});
    Image& coin = CreatePanel(w, coins.Owner(), "Coin", kGold, false);
    coin.sprite = DefaultSprites::Get().circle;
    Rect(coin).Place({0.f, 0.5f}, {86.f, 86.f}, {12.f, 0.f});
    Text& amount = Label(w, coins.Owner(), "1,250", 56.f, kWhite, TextAnchor::MiddleRight);
    Rect(amount).Stretch();
    // Once stretched, the size is relative to the parent: -60 leaves the text 270 of the panel's
    // 330 units. It has to follow Stretch, which sets the size itself.
    Rect(amount).sizeDelta = {-60.f, 0.f};
    Rect(amount).SetAnchoredPosition({-30.f + 30.f, 0.f});

    Text& title = Label(w, canvas, "LEVEL 12", 110.f, kWhite, TextAnchor::MiddleCenter);
    Rect(title).Place({0.5f, 1.f}, {900.f, 150.f}, {0.f, -150.f});
}

void BuildCard(World& w, SceneObject& canvas, UiDemo& demo) {
    Image& shadow = CreatePanel(w, canvas, "Card Shadow", {0.05f, 0.1f, 0.3f, 0.28f}, false);
    shadow.sprite = DefaultSprites::Get().shadow;
    shadow.type = ImageType::Sliced;
    // The shadow is 40 units wider than the card and starts 12 lower, so it shows 20 units at each
    // side and 52 below: 322 + 1250 against 310 + 1210.
    Rect(shadow).Place({0.5f, 1.f}, {1000.f, 1250.f}, {0.f, -322.f});
    Image& card = CreatePanel(w, canvas, "Card", kWhite);
    Rect(card).Place({0.5f, 1.f}, {960.f, 1210.f}, {0.f, -310.f});
    SceneObject& c = card.Owner();
    UiPalette palette;

    AtTop(Rect(Label(w, c, "Settings", 76.f, palette.ink, TextAnchor::MiddleCenter)), 50.f, {860.f, 100.f});

    Toggle& sound = CreateToggle(w, c, "Sound");
    sound.SetIsOnWithoutNotify(true);
    AtTop(Rect(sound), 180.f, {400.f, 100.f}, -215.f);
    Toggle& vibrate = CreateToggle(w, c, "Vibrate");
    AtTop(Rect(vibrate), 180.f, {400.f, 100.f}, 225.f);

    AtTop(Rect(Label(w, c, "Animals speed", 52.f, palette.ink, TextAnchor::MiddleLeft)), 320.f,
          {840.f, 70.f});
    Text& value = Label(w, c, "5", 52.f, palette.accent, TextAnchor::MiddleRight);
    AtTop(Rect(value), 320.f, {840.f, 70.f});
    Slider& slider = CreateSlider(w, c);
    AtTop(Rect(slider), 400.f, {840.f, 80.f});
    // The range comes before the value, so that 5 already lies within the limits when it is set.
    slider.SetMinValue(1.f);
    slider.SetMaxValue(10.f);
    slider.SetValue(5.f);
    demo.slider = slider;
    demo.sliderValue = value;

    InputField& field = CreateInputField(w, c, "Level name");
    AtTop(Rect(field), 530.f, {840.f, 120.f});

    AtTop(Rect(Label(w, c, "Level progress", 52.f, palette.ink, TextAnchor::MiddleLeft)), 700.f,
          {620.f, 70.f}, -110.f);
    Image& bar = CreatePanel(w, c, "Progress", palette.well);
    AtTop(Rect(bar), 780.f, {620.f, 56.f}, -110.f);
    // A sliced fill whose right anchor is the progress keeps its rounded ends.
    Image& fill = CreatePanel(w, bar.Owner(), "Fill", kGreen);
    Rect(fill).Stretch();
    // Stretch puts this anchor at the bar's right edge, so it is pulled in afterwards: 0.62 of 620
    // makes the fill 384.4 units wide.
    Rect(fill).anchorMax.x = 0.62f;
    Image& ringBack = CreatePanel(w, c, "Ring", palette.well, false);
    ringBack.sprite = DefaultSprites::Get().ring;
    AtTop(Rect(ringBack), 690.f, {170.f, 170.f}, 325.f);
    Image& ring = CreatePanel(w, ringBack.Owner(), "Fill", kPink, false);
    ring.sprite = DefaultSprites::Get().ring;
    // The radial fill is what turns the component's SetFillAmount into a sweep; the ring behind it
    // stays whole as the track.
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    Rect(ring).Stretch();
    Text& number = Label(w, ringBack.Owner(), "3", 72.f, kPink, TextAnchor::MiddleCenter);
    Rect(number).Stretch();
    demo.ring = ring;
    demo.ringNumber = number;

    // Skins in a sideways scroll view, levels in an upright list.
    ScrollRect& skins = CreateScrollView(w, c, true);
    AtTop(Rect(skins), 900.f, {540.f, 270.f}, -150.f);
    const Color skinColors[] = {kOrange, kGreen, kPink, kSky, kGold, {0.6f, 0.5f, 1.f, 1.f}};
    RectTransform& skinContent = *skins.content.Get();
    // Six tiles of 170 with 20 between them, after a margin of 10, need 1150 units. That is wider
    // than the 540 of the view, so the row scrolls. A change in the number of tiles has to be made
    // here, in the colours and in the loop.
    skinContent.sizeDelta = {6 * 190.f + 10.f, 246.f};
    for (int i = 0; i < 6; ++i) {
        Image& skin = CreatePanel(w, skinContent.Owner(), "Skin", skinColors[i]);
        Rect(skin).Place({0.f, 0.5f}, {170.f, 226.f}, {10.f + float(i) * 190.f, 0.f});
        Image& face = CreatePanel(w, skin.Owner(), "Face", {1.f, 1.f, 1.f, 0.9f}, false);
        face.sprite = DefaultSprites::Get().circle;
        Rect(face).Place({0.5f, 0.6f}, {110.f, 110.f});
        Text& n = Label(w, skin.Owner(), std::to_string(30 * i + 90), 40.f, kWhite, TextAnchor::LowerCenter);
        Rect(n).Stretch(14.f);
    }
    // Comes after the content has its size, since a normalized position is a share of the distance
    // there is to scroll.
    skins.SetNormalizedPosition({0.15f, 0.f});

    ScrollRect& levels = CreateScrollView(w, c, false);
    AtTop(Rect(levels), 900.f, {300.f, 270.f}, 280.f);
    RectTransform& levelContent = *levels.content.Get();
    // With the right anchor at 1 the content follows the view's width, and sizeDelta.x only adds
    // to it, here 0. Its height is 20 rows of 90, or 1800 units.
    levelContent.anchorMax.x = 1.f;
    levelContent.sizeDelta = {0.f, 20 * 90.f};
    for (int i = 0; i < 20; ++i) {
        Button& row = CreateButton(w, levelContent.Owner(), "Level " + std::to_string(i + 1),
                                   i == 2 ? palette.accent : kWhite);
        // Each row of 80 units sits 5 below the top of its slot of 90: the first starts at 5, the
        // last at 1715 and ends at 1795, inside the 1800.
        Rect(row).Place({0.5f, 1.f}, {256.f, 80.f}, {0.f, -float(i) * 90.f - 5.f});
        auto* label = row.Owner().GetComponentInChildren<Text>();
        label->fontSize = 40.f;
        label->color = i == 2 ? kWhite : palette.ink;
    }
}

// A chunky button standing on a darker copy of itself, anchored at the bottom of the canvas; a
// disabled one lies flat.
Button& BottomButton(World& w, SceneObject& canvas, const std::string& label, Color color, float anchorX,
                     float x, float width, float fontSize, bool enabled = true) {
    if (enabled) {
        const Color shade{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1.f};
        Image& shadow = CreatePanel(w, canvas, label + " Shadow", shade);
        // The shadow stands at 132 and the button at 150, so a strip of 18 units shows under the
        // button, which covers the rest.
        Rect(shadow).Place({anchorX, 0.f}, {width, 180.f}, {x, 132.f});
    }
    Button& button = CreateButton(w, canvas, label, color);
    Rect(button).Place({anchorX, 0.f}, {width, 180.f}, {x, 150.f});
    button.Owner().GetComponentInChildren<Text>()->fontSize = fontSize;
    button.SetInteractable(enabled);
    return button;
}

void BuildButtons(World& w, SceneObject& canvas, UiDemo& demo) {
    demo.play = BottomButton(w, canvas, "PLAY", kGreen, 0.5f, 0.f, 520.f, 90.f);
    demo.shop = BottomButton(w, canvas, "SHOP", kOrange, 0.f, 50.f, 190.f, 48.f);
    // The disabled button has no click to connect, so its reference is not kept.
    BottomButton(w, canvas, "RATE", kPink, 1.f, -50.f, 190.f, 48.f, false);
}

}  // namespace

void RegisterUiDemoScene(World& world) {
    world.RegisterScene(kUiDemoScene, [](World& w, Scene&) {
        Engine::Current().clearColor = kSky;
        SceneObject& canvas = w.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        Image& back = CreatePanel(w, canvas, "Background", kSky, false);
        Rect(back).Stretch();
        // Big soft circles give the flat sky some depth.
        const Vec3 bubbles[] = {{0.1f, 0.85f, 520.f}, {0.95f, 0.6f, 640.f}, {0.2f, 0.12f, 700.f}};
        for (const Vec3& b : bubbles) {
            Image& bubble = CreatePanel(w, canvas, "Bubble", {1.f, 1.f, 1.f, 0.12f}, false);
            bubble.sprite = DefaultSprites::Get().circle;
            // The first two numbers are a point as shares of the canvas, the third the size in
            // units. With both anchors on that point sizeDelta is the whole size, so the first
            // bubble is 520 across, whatever the canvas measures.
            Rect(bubble).anchorMin = Rect(bubble).anchorMax = {b.x, b.y};
            Rect(bubble).sizeDelta = Vec2(b.z);
        }
        auto& demo = canvas.AddComponent<UiDemo>();
        BuildTopBar(w, canvas);
        BuildCard(w, canvas, demo);
        BuildButtons(w, canvas, demo);
    });
}

}  // namespace app

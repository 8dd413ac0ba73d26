#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/CharacterItemView.h"
#include "ui/Icons.h"
#include "ui/ScreenLayouts.h"
#include "ui/UIShop.h"
#include "ui/UiLook.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using engine::Vec2;
using namespace UiLook;

constexpr int kSlots = 18;
constexpr int kColumns = 3, kRows = 3;    // slots on one page
constexpr Vec2 kSlotSize{300.f, 340.f};   // canvas units
constexpr Vec2 kSlotStep{330.f, 370.f};   // from one slot to the next
constexpr float kPageMargin = 60.f;       // from a page's left edge to its first column
constexpr float kViewHeight = 3 * 370.f;  // the scroll view: one page of slots
// The card starts below the play hud's top row, its title row beside the coin counter.
constexpr float kCardTop = 220.f;   // canvas units from the top of the screen
constexpr float kTitleRow = 180.f;  // from the card's top to the slots
constexpr float kCardHeight = 1600.f;
constexpr float kCardMargin = 20.f;  // from the screen's sides

// One slot: its picture or silhouette, its select button or selected mark, and the purchase glow.
ShopItemView& BuildSlot(engine::World& w, SceneObject& content, int index, UIShop& shop) {
    const int page = index / (kColumns * kRows), cell = index % (kColumns * kRows);
    SceneObject& slot = engine::CreateUiObject(w, content, "Slot" + std::to_string(index + 1));
    Rect(slot).anchorMin = Rect(slot).anchorMax = {0.f, 1.f};
    Rect(slot).pivot = {0.f, 1.f};
    Rect(slot).sizeDelta = kSlotSize;
    Rect(slot).SetAnchoredPosition(
        {float(page) * UIShop::PAGE_WIDTH + kPageMargin + float(cell % kColumns) * kSlotStep.x,
         -float(cell / kColumns) * kSlotStep.y});
    auto& view = slot.AddComponent<CharacterItemView>();

    engine::Image& glow = engine::CreatePanel(w, slot, "highLight", {1.f, 0.86f, 0.35f, 0.75f}, false);
    glow.sprite = engine::DefaultSprites::Get().circle;
    glow.raycastTarget = false;
    Place(glow, {0.5f, 1.f}, {280.f, 280.f}, {0.f, 10.f});
    view.highLight = glow.Owner();

    engine::Image& well = engine::CreatePanel(w, slot, "Well", kWell);
    well.raycastTarget = false;
    Place(well, {0.5f, 1.f}, {kSlotSize.x, 250.f});
    engine::Image& picture = Icon(w, slot, "image", {}, kWhite);
    picture.preserveAspect = true;
    Place(picture, {0.5f, 1.f}, {250.f, 250.f});
    view.image = picture;

    SceneObject& unknown = engine::CreateUiObject(w, slot, "unknown");
    Rect(unknown).Stretch();
    engine::Image& silhouette = Icon(w, unknown, "shadow", {}, kWhite);
    silhouette.preserveAspect = true;
    Place(silhouette, {0.5f, 1.f}, {250.f, 250.f});
    view.shadow = silhouette;
    Place(Label(w, unknown, "Mark", "?", 72.f, kSoftInk), {0.5f, 0.f}, {kSlotSize.x, 80.f}, {0.f, 0.f});
    view.unknown = unknown;

    engine::Button& select = LabelButton(w, slot, "Select", "SELECT", {}, kBlue);
    Place(select, {0.5f, 0.f}, {260.f, 80.f});
    select.targetGraphic->Owner().Find("Label")->GetComponent<engine::Text>()->fontSize = 40.f;
    shop.clicks.Bind(select, [&view] { view.Select(); });
    view.selectButton = select.Owner();

    engine::Image& selected = engine::CreatePanel(w, slot, "selectedIcon", kGreen);
    selected.raycastTarget = false;
    Place(selected, {0.5f, 0.f}, {260.f, 80.f});
    Rect(Label(w, selected.Owner(), "Label", "IN PLAY", 40.f, kWhite)).Stretch();
    view.selectedIcon = selected;
    return view;
}

// The two pages of slots in a scroll view that swipes sideways, and a marker per page.
void BuildPages(engine::World& w, SceneObject& panel, UIShop& shop) {
    SceneObject& viewport = engine::CreateUiObject(w, panel, "Viewport");
    Place(Rect(viewport), {0.5f, 1.f}, {UIShop::PAGE_WIDTH, kViewHeight}, {0.f, -kCardTop - kTitleRow});
    viewport.AddComponent<engine::RectMask>();
    // Takes the swipes that start between the slots.
    engine::Image& catcher = engine::CreatePanel(w, viewport, "Swipes", {1.f, 1.f, 1.f, 0.f});
    Rect(catcher).Stretch();
    SceneObject& content = engine::CreateUiObject(w, viewport, "Content");
    Rect(content).anchorMin = Rect(content).anchorMax = {0.f, 1.f};
    Rect(content).pivot = {0.f, 1.f};
    const int pages = (kSlots + kColumns * kRows - 1) / (kColumns * kRows);
    Rect(content).sizeDelta = {float(pages) * UIShop::PAGE_WIDTH, kViewHeight};
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.content = Rect(content);
    scroll.viewport = Rect(viewport);
    scroll.vertical = false;
    scroll.movementType = engine::MovementType::Clamped;
    shop.scroll = scroll;
    for (int i = 0; i < kSlots; ++i) shop.characterItems.emplace_back(&BuildSlot(w, content, i, shop));

    // The markers on a mid-tone pill, where both the lit and the dark one show.
    engine::Image& pill = engine::CreatePanel(w, panel, "Dots", kSoftInk);
    pill.raycastTarget = false;
    const float dotsY = -kCardTop - kTitleRow - kViewHeight - 20.f;
    Place(pill, {0.5f, 1.f}, {70.f * float(pages) + 20.f, 56.f}, {0.f, dotsY});
    for (int p = 0; p < pages; ++p) {
        engine::Image& dot =
            engine::CreatePanel(w, pill.Owner(), "Dot" + std::to_string(p + 1), kWhite, false);
        dot.sprite = engine::DefaultSprites::Get().circle;
        dot.raycastTarget = false;
        dot.color = p == 0 ? kWhite : engine::Color{0.07f, 0.086f, 0.2f, 1.f};
        Place(dot, {0.5f, 0.5f}, {36.f, 36.f}, {(float(p) - float(pages - 1) / 2.f) * 70.f, 0.f});
        shop.dots.emplace_back(&dot);
    }
}

// The random unlock at its price, and the video that pays coins.
void BuildOffers(engine::World& w, SceneObject& panel, UIShop& shop) {
    const Icons& icons = Icons::Get();
    engine::Button& unlock = LabelButton(w, panel, "unlockRandomButton", "UNLOCK", {}, kOrange);
    Place(unlock, {0.5f, 0.f}, {560.f, 170.f}, {-220.f, 40.f});
    engine::Text& label = *unlock.targetGraphic->Owner().Find("Label")->GetComponent<engine::Text>();
    Rect(label).anchorMin = {0.f, 0.45f};
    label.fontSize = 60.f;
    SceneObject& face = unlock.targetGraphic->Owner();
    engine::Image& coin = Icon(w, face, "Coin", icons.coin, kGold);
    Place(coin, {0.5f, 0.f}, {64.f, 64.f}, {-80.f, 24.f});
    engine::Text& price = Label(w, face, "priceText", "0", 60.f, kWhite, engine::TextAnchor::MiddleLeft);
    Place(price, {0.5f, 0.f}, {200.f, 76.f}, {60.f, 20.f});
    shop.clicks.Bind(unlock, [&shop] { shop.UnlockRandom(); });
    shop.unlockRandomButton = unlock;
    shop.priceText = price;

    engine::Button& video = LabelButton(w, panel, "WatchAd", "+0", icons.video, kPurple);
    Place(video, {0.5f, 0.f}, {380.f, 170.f}, {280.f, 40.f});
    shop.clicks.Bind(video, [&shop] { shop.WatchAd(); });
    shop.rewardText = *video.targetGraphic->Owner().Find("Label")->GetComponent<engine::Text>();
}
}  // namespace

void BuildCharacterShop(engine::World& w) {
    SceneObject& root = w.CreateObject("Shop");
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& shop = root.AddComponent<UIShop>();
    engine::Image& dim = engine::CreatePanel(w, root, "background", kDim);
    Rect(dim).fullScreen = true;
    shop.background = dim.Owner().AddComponent<engine::CanvasGroup>();

    SceneObject& panel = engine::CreateUiObject(w, root, "animation");
    Rect(panel).Stretch();
    shop.animation = Rect(panel);
    engine::Image& card = Card(w, panel, "Card", kCard);
    Place(card, {0.5f, 1.f}, {0.f, kCardHeight}, {0.f, -kCardTop});
    // As wide as the screen but for a margin, so that on a wide screen too the coin counter in
    // its top right corner stays on the title row; the slots and offers keep to the middle.
    Rect(card).anchorMin.x = 0.f;
    Rect(card).anchorMax.x = 1.f;
    Rect(card).sizeDelta.x = -2.f * kCardMargin;
    SceneObject& c = card.Owner();
    engine::Button& close = IconButton(w, c, "Close", Icons::Get().close, kPink);
    Place(close, {0.f, 1.f}, {130.f, 130.f}, {30.f, -25.f});
    Place(Label(w, c, "Title", "CHARACTERS", 68.f, kInk, engine::TextAnchor::MiddleLeft), {0.f, 1.f},
          {560.f, 130.f}, {185.f, -25.f});
    shop.clicks.Bind(close, [&shop] { shop.Close(); });
    BuildPages(w, panel, shop);
    BuildOffers(w, c, shop);
}

}  // namespace Orvo

/*
 * Keeps the coin balance on screen over the other scenes. ShowCoinInfo and HideCoinInfo just
 * record in per-engine state whether the counter is wanted, opening the overlay scene on first
 * use; Update compares that wish with what is shown and slides the panel. The text follows the
 * profile through events while the component is enabled, and LateUpdate holds the overlay on top.
 */
#include "ui/UIGlobal.h"

#include "core/EventManager.h"
#include "core/SceneManager.h"
#include "data/Profile.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace Orvo {

namespace {
struct OverlayState {
    bool initialized = false;
    bool showCoinInfo = true;
    engine::Weak<UIGlobal> instance;
};

OverlayState& State() {
    return engine::Engine::Current().state.Get<OverlayState>();
}

constexpr float kReportDelay = 0.3f;  // seconds the overlay takes to come and go

engine::Routine ReportAfterDelay(UIGlobal* screen, bool in) {
    co_await engine::WaitForSeconds{kReportDelay};
    // The manager is looked up after the wait, as it may have gone meanwhile.
    if (SceneManager* manager = SceneManager::Instance())
        in ? manager->OnSceneAnimatedIn(screen) : manager->OnSceneAnimatedOut(screen);
}
}  // namespace

void UIGlobal::ShowCointAmount(int32_t n) {
    // Changes the text alone, not the profile, so the next coin event puts the profile's balance
    // back. Without an overlay the number is dropped.
    if (UIGlobal* overlay = Instance()) overlay->SetCoinText(n);
}

void UIGlobal::ShowCoinInfo() {
    CheckInit();
    State().showCoinInfo = true;
}

void UIGlobal::HideCoinInfo() {
    CheckInit();
    State().showCoinInfo = false;
}

bool UIGlobal::Initialized() {
    return State().initialized;
}

bool UIGlobal::ShowCoinInfoWanted() {
    return State().showCoinInfo;
}

UIGlobal* UIGlobal::Instance() {
    return State().instance.Get();
}

void UIGlobal::CheckInit() {
    OverlayState& state = State();
    if (state.initialized) return;
    // Set before the scene opens, so that calls made until Awake runs do not open a second
    // overlay.
    state.initialized = true;
    if (SceneManager* manager = SceneManager::Instance()) manager->OpenScene(SceneID::GlobalUI);
}

void UIGlobal::Awake() {
    OverlayState& state = State();
    state.initialized = true;
    state.instance = this;
    if (SceneManager::Exists()) {
        if (engine::RectTransform* panel = coinTransform.Get()) panel->SetAnchoredPosition(kHiddenAt);
    }
}

void UIGlobal::OnEnable() {
    if (EventManager* bus = EventManager::Instance()) {
        bus->Subscribe(EventType::CoinAmountChanged,
                       EventHandler::Bind<&UIGlobal::OnCoinAmountChanged>(this));
        bus->Subscribe(EventType::ProfileReloaded, EventHandler::Bind<&UIGlobal::OnProfileReloaded>(this));
    }
    // Changes made while disabled were not heard, so the text is brought up to date at once.
    OnCoinAmountChanged(nullptr);
}

void UIGlobal::OnDisable() {
    if (!EventManager::Exists()) return;
    EventManager* bus = EventManager::Instance();
    // Binds the same methods and object as OnEnable did, so that the bus can match the handlers.
    bus->Unsubscribe(EventType::CoinAmountChanged, EventHandler::Bind<&UIGlobal::OnCoinAmountChanged>(this));
    bus->Unsubscribe(EventType::ProfileReloaded, EventHandler::Bind<&UIGlobal::OnProfileReloaded>(this));
}

void UIGlobal::Update() {
    // A wish that changes during a slide waits: the slide ends first, and a later Update starts
    // the way back.
    if (animatingCoinInfo) return;
    const bool wanted = State().showCoinInfo;
    if (coinInfoVisible == wanted) return;
    engine::RectTransform* panel = coinTransform.Get();
    // Without a panel nothing is marked as shown, so the next frame tries again.
    if (!panel) return;
    coinInfoVisible = wanted;
    animatingCoinInfo = true;
    engine::TweenTo(
        {*panel, *this}, [panel] { return panel->AnchoredPosition(); },
        [panel](engine::Vec2 p) { panel->SetAnchoredPosition(p); }, wanted ? kShownAt : kHiddenAt, kSlideTime)
        .OnComplete([this] { animatingCoinInfo = false; });
}

void UIGlobal::LateUpdate() {
    // Screens opened later must not cover the balance: the overlay stays the last of its siblings.
    engine::SceneObject& self = Owner();
    // Among 4 siblings index 3 is the last, as 3 + 1 is not below 4, and nothing moves; index 2 is
    // sent to the end.
    if (engine::SceneObject* parent = self.Parent(); parent && self.SiblingIndex() + 1 < parent->ChildCount())
        self.SetAsLastSibling();
}

void UIGlobal::AnimateIn() {
    engine::StartRoutine(*this, ReportAfterDelay(this, true));
}

void UIGlobal::AnimateOut() {
    engine::StartRoutine(*this, ReportAfterDelay(this, false));
}

void UIGlobal::OnCoinAmountChanged(void*) {
    const Profile* profile = Profile::Instance();
    SetCoinText(profile ? profile->CoinAmount() : 0);
}

void UIGlobal::SetCoinText(int32_t n) {
    const std::string text = std::to_string(n);
    if (engine::Text* t = coinText.Get()) t->SetText(text);
    if (engine::Text* t = coinTextShadow.Get()) t->SetText(text);
}

}  // namespace Orvo

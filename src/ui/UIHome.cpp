#include "ui/UIHome.h"

#include <string>

#include "core/EventManager.h"
#include "core/SceneManager.h"
#include "core/Utils.h"
#include "data/CalendarDay.h"
#include "data/Preference.h"
#include "data/Profile.h"
#include "data/ShopManager.h"
#include "data/Statistics.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "gameplay/ChosenLevel.h"
#include "gameplay/DailyProgress.h"
#include "gameplay/Swiper.h"
#include "model/LevelOpening.h"
#include "services/Analytics.h"
#include "ui/Links.h"
#include "ui/Shown.h"
#include "ui/SkinPicture.h"

namespace {
using Orvo::SceneID;
using Orvo::SetShown;

constexpr float kFadeIn = 0.5f;      // seconds
constexpr float kFadeOut = 0.3f;     // seconds
constexpr float kLogInterval = 2.f;  // seconds between two logged switches of one kind
constexpr int kTutorialPlays = 6;    // plays before the hint stops showing
constexpr int32_t kShopCoins = 120;  // more than this shows the shop to a player with one skin

void LogEvent(const std::string& name) {
    if (Orvo::Analytics* analytics = Orvo::Analytics::Instance()) analytics->LogEvent(name);
}

// Flips a switch; its analytics go out at most once per interval, the switching itself never waits.
void Switch(UIHome& home, bool on, CustomToggle* toggle, bool& check, const char* event) {
    if (toggle) toggle->Set(on);
    if (!check) return;
    check = false;
    LogEvent(engine::Format(event, on ? "on" : "off"));
    engine::DelayedCall(home, kLogInterval, [&check] { check = true; });
}
}  // namespace

void UIHome::AnimateIn() {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        Scene::AnimateIn();
        return;
    }
    group->SetAlpha(0.f);
    group->interactable = true;
    if (engine::Text* text = instruction.Get()) engine::TweenAlpha(*text, 1.f, kFadeIn);
    engine::TweenAlpha(*group, 1.f, kFadeIn).LinkTo(*this).OnComplete([this] {
        if (Orvo::SceneManager* manager = Orvo::SceneManager::Instance()) manager->OnSceneAnimatedIn(this);
    });
}

void UIHome::AnimateOut() {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        Scene::AnimateOut();
        return;
    }
    // On its way out it takes no more taps, and the level may use the room it leaves.
    group->interactable = false;
    if (engine::Text* text = instruction.Get()) engine::TweenAlpha(*text, 0.f, kFadeOut);
    engine::TweenAlpha(*group, 0.f, kFadeOut).LinkTo(*this).OnComplete([this] {
        if (Orvo::SceneManager* manager = Orvo::SceneManager::Instance()) manager->OnSceneAnimatedOut(this);
    });
}

void UIHome::OnBackButtonPressed() {
    if (Orvo::SceneManager* manager = Orvo::SceneManager::Instance()) manager->OpenPopup(SceneID::Exit);
}

void UIHome::ToggleSfx() {
    Orvo::Preference* preference = Orvo::Preference::Instance();
    if (!preference) return;
    preference->SetSfxOn(!preference->SfxOn());
    Switch(*this, preference->SfxOn(), sfxToggle.Get(), sfxCheck, "settings_sound_{0}");
}

void UIHome::ToogleVibration() {
    Orvo::Preference* preference = Orvo::Preference::Instance();
    if (!preference) return;
    preference->SetVibrationOn(!preference->VibrationOn());
    Switch(*this, preference->VibrationOn(), vibrateToggle.Get(), vibrateCheck, "settings_vibrate_{0}");
}

void UIHome::Shop() {
    if (Orvo::SceneManager* manager = Orvo::SceneManager::Instance()) manager->OpenScene(SceneID::Shop);
}

void UIHome::Rate() {
    LogEvent("button_click_rate");
    if (Orvo::SceneManager* manager = Orvo::SceneManager::Instance()) manager->OpenPopup(SceneID::Rate);
}

void UIHome::FB() {
    LogEvent("button_click_facebook");
    const Orvo::LinkSettings& links = Orvo::Links();
    // With no app to take the app link, the page opens in the browser, once: a browser would block
    // a second window opened by the same click.
    if (!Orvo::AppLinksOpen()) {
        Orvo::OpenLink(links.socialWeb);
        return;
    }
    const engine::Time& clock = engine::Engine::Current().time;
    const double t0 = clock.TimeSinceLevelLoad();
    Orvo::OpenLink(links.socialApp);
    // The app took over when the game lost time to it; otherwise the page opens in the browser.
    if (clock.TimeSinceLevelLoad() - t0 <= 1.0) Orvo::OpenLink(links.socialWeb);
}

void UIHome::Daily() {
    Orvo::SceneManager* manager = Orvo::SceneManager::Instance();
    if (!active || !manager) return;
    active = false;
    const Orvo::ChosenLevel* chosen = Orvo::CurrentChosenLevel();
    const bool leave = chosen && !chosen->won;
    manager->CloseScene(SceneID::Home);
    manager->ShowLoading(false, 1.f, [leave] {
        if (leave) {
            Orvo::LeaveChosenLevel();
        } else {
            Orvo::OpenDailyLevel(Orvo::CalendarDay::Today());
        }
        if (Orvo::SceneManager* m = Orvo::SceneManager::Instance()) m->ReloadScene(SceneID::Gameplay);
    });
}

void UIHome::ShowDaily() {
    const Orvo::Profile* profile = Orvo::Profile::Instance();
    const std::optional<Orvo::DailyRecord> none;
    const std::optional<Orvo::DailyRecord>& record = profile ? profile->Daily() : none;
    const Orvo::CalendarDay today = Orvo::CalendarDay::Today();
    const Orvo::ChosenLevel* chosen = Orvo::CurrentChosenLevel();
    if (engine::Text* label = dailyLabel.Get()) label->SetText(chosen ? "BACK" : "DAILY");
    if (engine::Text* text = streakText.Get()) {
        const int32_t streak = Orvo::CurrentStreak(record, today);
        const bool done = Orvo::WonToday(record, today);
        const std::string days = engine::Format("STREAK {0}", streak);
        text->SetText(chosen   ? engine::Format("TO LEVEL {0}", profile ? profile->Level() : 1)
                      : done   ? "WON! " + days
                      : streak ? days
                               : "NEW TODAY");
    }
}

void UIHome::OnBuyCharacter(void*) {
    const Orvo::Profile* profile = Orvo::Profile::Instance();
    const Orvo::ShopManager* shop = Orvo::ShopManager::Instance();
    if (!profile) return;
    // The badge: a new skin can be bought now.
    SetShown(newDot, profile->CoinAmount() >= profile->CharacterPrice() && !(shop && shop->IsFullUnlock()));
    // The shop once there is something to do there; until then the how-to-play hints.
    const bool shopWorthIt = profile->CoinAmount() > kShopCoins || profile->CharacterSkinAmount() > 1;
    SetShown(shopButton, shopWorthIt);
    if (engine::Text* text = instruction.Get()) text->Owner().SetActive(!shopWorthIt);
    SetShown(tutorial, !shopWorthIt);
}

void UIHome::OnCharacterSkinChanged(void*) {
    if (engine::Image* picture = character.Get()) {
        const Orvo::Profile* profile = Orvo::Profile::Instance();
        Orvo::ShowSkinPicture(*picture, profile ? profile->CharacterSkin() : nullptr);
    }
}

void UIHome::OnEnable() {
    active = true;
    if (Orvo::EventManager* bus = Orvo::EventManager::Instance()) {
        bus->Subscribe(Orvo::EventType::BuyCharacter,
                       Orvo::EventHandler::Bind<&UIHome::OnBuyCharacter>(this));
        bus->Subscribe(Orvo::EventType::CharacterSkinChanged,
                       Orvo::EventHandler::Bind<&UIHome::OnCharacterSkinChanged>(this));
    }
    OnBuyCharacter(nullptr);
    if (engine::Text* stars = starTotal.Get()) {
        const Orvo::Profile* profile = Orvo::Profile::Instance();
        stars->SetText(std::to_string(profile ? profile->TotalStars() : 0));
    }
    if (Orvo::Preference* preference = Orvo::Preference::Instance()) {
        if (CustomToggle* t = sfxToggle.Get()) t->Set(preference->SfxOn());
        if (CustomToggle* t = vibrateToggle.Get()) t->Set(preference->VibrationOn());
    }
    // The hint for new players follows their play count, whatever the shop decided.
    if (const Orvo::Statistics* statistics = Orvo::Statistics::Instance())
        SetShown(tutorial, statistics->PlayCount() < kTutorialPlays);
    OnCharacterSkinChanged(nullptr);
    ShowDaily();
}

void UIHome::OnDisable() {
    if (!Orvo::EventManager::Exists()) return;
    Orvo::EventManager* bus = Orvo::EventManager::Instance();
    bus->Unsubscribe(Orvo::EventType::BuyCharacter, Orvo::EventHandler::Bind<&UIHome::OnBuyCharacter>(this));
    bus->Unsubscribe(Orvo::EventType::CharacterSkinChanged,
                     Orvo::EventHandler::Bind<&UIHome::OnCharacterSkinChanged>(this));
}

bool UIHome::Topmost() const {
    if (!Orvo::SceneManager::Exists()) return true;
    const Orvo::SceneManager* manager = Orvo::SceneManager::Instance();
    const auto& screens = manager->VisibleScenes();
    return manager->VisiblePopups().empty() && !screens.empty() && screens.back().Get() == this;
}

void UIHome::Update() {
    // On the desktop a steering key is the first swipe, and the level is under way after it; not
    // while the shop or a popup takes the keys.
    const bool keyed = Orvo::Swiper::KeyDirection() != Orvo::Swiper::Direction::None && Topmost();
    const bool started = Orvo::Utils::NonUITapped() || keyed;
    if (!active || !started) return;
    active = false;
    if (Orvo::SceneManager* manager = Orvo::SceneManager::Instance()) manager->CloseScene(SceneID::Home);
}

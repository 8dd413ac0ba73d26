/*
 * Fills the card over a finished level and carries out its buttons. Init runs once per opening: it
 * reads the profile and the running gameplay, clears what the last opening left, then takes one of
 * three paths (bonus, more levels to come, catalogue finished) before the zoom and star animations
 * start. Next, Replay and Shop share the leaving flag, so the first of them to act shuts out the
 * others until Init clears it. Rate and DoubleCoins leave the card open and do not touch that
 * flag.
 */
#include "ui/UIComplete.h"

#include <string>

#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "data/Counters.h"
#include "data/Profile.h"
#include "data/ShopManager.h"
#include "engine/Tween.h"
#include "gameplay/ChosenLevel.h"
#include "gameplay/Gameplay.h"
#include "gameplay/PlayServices.h"
#include "level/AssetManager.h"
#include "services/Analytics.h"
#include "ui/Leaving.h"
#include "ui/Shown.h"
#include "ui/SkinPicture.h"

namespace Orvo {

namespace {
constexpr float kZoomTime = 0.45f;  // seconds
constexpr float kStarGap = 0.3f;    // seconds between two stars filling

// "+20", built in place: GCC 12 at -O3 warns of an overlapping copy in "+" + std::to_string(n).
std::string Plus(int32_t n) {
    std::string text = std::to_string(n);
    text.insert(text.begin(), '+');
    return text;
}

// Also turns the label's object on by default, which brings back a label hidden earlier in the
// same opening.
void SetText(const engine::Weak<engine::Text>& label, const std::string& text, bool shown = true) {
    if (engine::Text* t = label.Get()) {
        t->SetText(text);
        t->Owner().SetActive(shown);
    }
}
}  // namespace

std::string UIComplete::Title(int32_t L, bool bonus) {
    // With the profile at level 8 after a win, the card reads "LEVEL 7".
    return bonus ? "BONUS" : "LEVEL " + std::to_string(L - 1);
}

void UIComplete::Init(const SceneData&) {
    leaving = false;
    Profile* profile = Profile::Instance();
    const Gameplay* gameplay = Gameplay::Instance();
    const bool bonus = gameplay && gameplay->IsBonusLevel;
    const int32_t earned = gameplay ? gameplay->EarnedCoinCount : 0;
    const int32_t L = profile ? profile->Level() : 1;

    // The level reward, owed since the win of an ordinary level, is paid once; today's level paid
    // its own at the win, and a shared one pays none.
    const ChosenLevel* chosen = CurrentChosenLevel();
    const int32_t reward = chosen ? chosen->reward : Profile::LevelReward(L - 1);
    // Comes before the balance is compared with the character price below, so a reward paid here
    // can already count towards it.
    if (!chosen && profile) profile->PayOwedReward();
    SetText(levelText,
            chosen ? (chosen->kind == ChosenLevel::Kind::Daily ? "DAILY" : "SHARED") : Title(L, bonus));
    SetText(rewardText, Plus(reward), !bonus && reward > 0);

    // Nothing of the last opening is left over.
    SetShown(nextButton, false);
    SetShown(endgame, false);
    SetShown(newChar, false);
    if (engine::Text* t = coinsEarnedText.Get()) t->Owner().SetActive(false);
    if (engine::SceneObject* zoom = zoomEffect.Get()) zoom->SetLocalScale(engine::Vec3(0.f));

    AssetManager* catalogue = AssetManager::Instance();
    const int32_t totalLevel = catalogue ? catalogue->TotalLevel() : 0;
    if (bonus) {
        SetText(coinsEarnedText, Plus(earned));
        // With 30 coins earned the two labels read +30 and +60; DoubleCoins adds the second 30.
        SetText(coinsText, Plus(2 * earned));
        SetShown(doubleReward, true);
        SetShown(nextButton, true);
    } else if (L < totalLevel + 1) {
        // With 50 levels in the catalogue, a profile at level 50 still gets the next button, and
        // at 51 the endgame panel takes its place.
        SetShown(nextButton, true);
        SetShown(doubleReward, false);
        const ShopManager* shop = ShopManager::Instance();
        // True only with a profile, so the block below uses it unchecked. A missing shop counts as
        // not fully unlocked.
        const bool canBuy =
            profile && profile->CoinAmount() >= profile->CharacterPrice() && !(shop && shop->IsFullUnlock());
        if (canBuy) {
            if (Analytics* analytics = Analytics::Instance()) analytics->LogEvent("character_show_complete");
            SetShown(newChar, true);
            if (engine::Image* picture = character.Get()) ShowSkinPicture(*picture, profile->CharacterSkin());
            if (profile->CharacterSkinAmount() <= 1) {
                if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("new_item_unlocked", 1.f);
            }
        }
    } else {
        SetShown(doubleReward, false);
        SetShown(endgame, true);
    }

    if (engine::SceneObject* zoom = zoomEffect.Get())
        engine::TweenScale(*zoom, 1.f, kZoomTime).SetEase(engine::Ease::OutBack);
    FillStars(bonus ? 0 : gameplay ? gameplay->earnedStars : 0, !bonus);
}

void UIComplete::FillStars(int32_t earned, bool shown) {
    // Once the card is up, each star earned pops in after the one before.
    for (size_t i = 0; i < stars.size(); ++i) {
        SetShown(stars[i], shown);
        engine::Image* fill = starFills[i].Get();
        if (!fill) continue;
        engine::SceneObject& star = fill->Owner();
        // An earned star is active at once but stays invisible at scale zero until its delayed
        // tween starts.
        star.SetActive(int32_t(i) < earned);
        star.SetLocalScale(engine::Vec3(0.f));
        // The stars start at 0.45, 0.75 and 1.05 seconds; each takes 0.45, so neighbours overlap
        // by 0.15.
        if (int32_t(i) < earned)
            engine::TweenScale(star, 1.f, kZoomTime)
                .SetDelay(kZoomTime + kStarGap * float(i))
                .SetEase(engine::Ease::OutBack);
    }
}

void UIComplete::Next() {
    // A second press while the screen leaves would reload the level twice.
    if (leaving) return;
    leaving = true;
    LeaveToNextLoad(SceneID::Complete);
}

void UIComplete::Replay() {
    if (leaving) return;
    // Must follow the check, or a late press would reset the level while the screen leaves. The
    // flag itself is left to Next, which would return early if it were already set.
    if (Profile* profile = Profile::Instance()) profile->SetLevel(1);
    Next();
}

void UIComplete::Shop() {
    if (leaving) return;
    leaving = true;
    if (Analytics* analytics = Analytics::Instance()) analytics->LogEvent("character_select_complete");
    SceneManager* manager = SceneManager::Instance();
    if (!manager) return;
    manager->CloseScene(SceneID::Complete);
    manager->ReloadScene(SceneID::Gameplay);
    manager->OpenScene(SceneID::Shop);
}

void UIComplete::Rate() {
    if (SceneManager* manager = SceneManager::Instance()) manager->OpenPopup(SceneID::Rate);
}

void UIComplete::DoubleCoins() {
    // The callback holds only a weak reference to the offer and looks up gameplay and profile
    // again when the video ends. Any result but Watched pays nothing and leaves the offer up.
    PlayServices::Current().ads->ShowRewardedVideo(
        "double_coins", [offer = doubleReward](RewardedVideoState state) {
            if (state != RewardedVideoState::Watched) return;
            const Gameplay* gameplay = Gameplay::Instance();
            Profile* profile = Profile::Instance();
            if (gameplay && profile)
                profile->SetCoinAmount(SaturatingAdd(profile->CoinAmount(), gameplay->EarnedCoinCount));
            if (engine::SceneObject* o = offer.Get()) o->SetActive(false);
        });
}

}  // namespace Orvo

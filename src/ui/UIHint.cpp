#include "ui/UIHint.h"

#include <string>

#include "core/SceneManager.h"
#include "data/Config.h"
#include "data/Profile.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/PlayServices.h"
#include "ui/Shown.h"

namespace Orvo {

namespace {

int32_t HintCost() {
    const Config* config = Config::Instance();
    return config ? config->HintCost() : 0;
}

bool CoinsReach(int32_t cost) {
    const Profile* profile = Profile::Instance();
    return profile && profile->CoinAmount() >= cost;
}

// Only the level and this overlay are up: no home, complete, revive or shop screen, no popup, no
// screen coming or going.
bool LevelUncovered() {
    const SceneManager* manager = SceneManager::Instance();
    if (!manager || manager->Busy() || manager->QueuedCount() > 0 || !manager->VisiblePopups().empty())
        return false;
    for (const engine::Weak<Scene>& scene : manager->VisibleScenes()) {
        const Scene* s = scene.Get();
        if (s && s->Id() != SceneID::Gameplay && s->Id() != SceneID::GlobalUI) return false;
    }
    return true;
}

}  // namespace

void UIHint::Update() {
    Gameplay* gameplay = Gameplay::Instance();
    const bool waiting = gameplay && gameplay->CanHint();
    // The offer after "no win" holds for the intersection it was made at.
    if (!waiting) SetShown(noWinPanel, false);
    const engine::SceneObject* panel = noWinPanel.Get();
    shown = waiting && LevelUncovered() && !(panel && panel->ActiveSelf());
    SetShown(hintButton, shown);
    if (!shown) return;
    const int32_t cost = HintCost();
    const bool reach = CoinsReach(cost);
    SetShown(costCoin, reach);
    SetShown(costVideo, !reach);
    if (engine::Text* text = costText.Get()) {
        if (text->Owner().ActiveSelf() != reach) text->Owner().SetActive(reach);
        // Written only when the price changes: the frame makes no text.
        if (reach && cost != costShown) {
            text->SetText(std::to_string(cost));
            costShown = cost;
        }
    }
}

void UIHint::Hint() {
    Gameplay* gameplay = Gameplay::Instance();
    if (!shown || !gameplay || !gameplay->CanHint()) return;
    const Orvo::Hint hint = gameplay->AskHint();
    if (hint.verdict == Verdict::Unwinnable) {
        // Knowing it costs nothing.
        gameplay->ShowHint(hint);
        SetShown(noWinPanel, true);
        return;
    }
    if (hint.verdict != Verdict::Winnable) {
        gameplay->services.screens->ShowMessage("No hint could be found from here.");
        return;
    }
    const int32_t cost = HintCost();
    if (CoinsReach(cost)) {
        Profile& profile = *Profile::Instance();
        profile.SetCoinAmount(profile.CoinAmount() - cost);
        gameplay->ShowHint(hint);
        return;
    }
    // The leader cannot move under the video; the hint holds for where it waits when it ends.
    PlayServices::Current().ads->ShowRewardedVideo(
        "hint", [asked = engine::Weak<Gameplay>(gameplay), swipes = gameplay->character->swipes(),
                 hint](RewardedVideoState state) {
            Gameplay* now = asked.Get();
            if (state != RewardedVideoState::Watched || !now || !now->CanHint() ||
                now->character->swipes() != swipes)
                return;
            now->ShowHint(hint);
        });
}

void UIHint::Revive() {
    PlayServices::Current().ads->ShowRewardedVideo(
        "revive",
        [asked = engine::Weak<Gameplay>(Gameplay::Instance()), panel = noWinPanel](RewardedVideoState state) {
            Gameplay* gameplay = asked.Get();
            if (state != RewardedVideoState::Watched || !gameplay || !gameplay->CanHint()) return;
            SetShown(panel, false);
            gameplay->Revive();
        });
}

void UIHint::Restart() {
    SetShown(noWinPanel, false);
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->services.screens->ReloadGameplay();
}

}  // namespace Orvo

/*
 * Gives a road item its look, idle motion and pickup effect, all chosen by isCoin. Awake sets that
 * flag from the level, Start then picks spinning or wobbling from it, and Collect picks the coin
 * reward or the shell break. The flag must be settled before Start, since changing it later swaps
 * the models but not the motion.
 */
#include "gameplay/Egg.h"

#include "engine/Engine.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

void Egg::SetIsCoin(bool coin) {
    isCoin = coin;
    if (coinModel) coinModel->SetActive(coin);
    if (eggModel) eggModel->SetActive(!coin);
}

void Egg::Awake() {
    const Gameplay* gameplay = Gameplay::Instance();
    SetIsCoin(gameplay && gameplay->IsBonusLevel);
}

void Egg::Start() {
    if (isCoin) {
        if (coinModel) {
            // FastBeyond360 keeps the full turn; a shortest-path rotation to 360 degrees would not
            // move at all.
            engine::TweenRotation(*coinModel, {0.f, 360.f, 0.f}, 1.f, engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
        }
    } else if (eggModel) {
        engine::StartRoutine({*eggModel, *this}, Wobble());
    }
}

engine::Routine Egg::Wobble() {
    // Owned by the egg look, so it ends with it; a hidden egg stops wobbling.
    while (Owner().ActiveInHierarchy()) {
        // Rest a random while.
        co_await engine::WaitForSeconds{engine::Engine::Current().random.Range(0.2f, 2.f)};
        // The egg may have been hidden during the wait, so its activity is checked again before it
        // moves.
        if (!Owner().ActiveInHierarchy()) break;
        // A shake can take 0.125 + 4 * 0.125 = 0.625 seconds, longer than the shortest rest of
        // 0.2, so the previous one may still be moving the model.
        wobbleTween.Kill();
        // Shake left, then right, then settle.
        engine::Vec3 rest = eggModel->LocalPosition();
        rest.x = -0.01f;
        wobbleTween = engine::TweenLocalPosition(*eggModel, rest, 0.125f).LinkTo(*this).OnComplete([this] {
            engine::Vec3 to = eggModel->LocalPosition();
            to.x = 0.01f;
            // Reusing the same handle lets the next round's Kill reach this second tween too.
            wobbleTween =
                engine::TweenLocalPosition(*eggModel, to, 0.125f).SetLoops(4, engine::LoopType::Yoyo);
        });
    }
}

void Egg::Collect() {
    Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay) return;
    if (isCoin) {
        gameplay->EarnCoin(Owner().Position() + engine::Vec3(0.f, 0.5f, 0.f));
        gameplay->EarnedCoinCount += 2;
        gameplay->ShowCoinAmount();
    } else {
        gameplay->ShowEggBreak(Owner().Position());
        gameplay->services.sound->PlaySFX("ball_destroy");
    }
}

}  // namespace Orvo

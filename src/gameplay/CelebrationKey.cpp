/*
 * Polls Space in Update and calls Win on the Character beside it, which does not raise `ended`.
 */
#include "gameplay/CelebrationKey.h"

#include "data/UITuning.h"
#include "engine/Engine.h"
#include "gameplay/Character.h"

namespace Orvo {

void CelebrationKey::Update() {
    if (!UITuning::Shown() || !engine::Engine::Current().input.GetKeyDown(engine::Key::Space)) return;
    if (Character* character = Owner().GetComponent<Character>()) character->Win();
}

}  // namespace Orvo

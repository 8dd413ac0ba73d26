/*
 * Turns what happens to the chain into arrows, bursts, sounds and camera moves, acting on the
 * wired scene objects and on the camera and sound service of the current Gameplay. ShowArrows,
 * HideArrows and PulseArrow share one pulse, and each ends it through StopPulse before touching
 * the arrows, so an arrow regains its own scale. StunLater and HideStun share the spin tween in
 * the same way. The camera is looked up on each call, so without a controller the camera steps are
 * skipped.
 */
#include "gameplay/CharacterPresentation.h"

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "gameplay/Animal.h"
#include "gameplay/CameraController.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/RoadChoice.h"
#include "level/Node.h"
#include "level/Theme.h"

namespace Orvo {

namespace {
// The object is placed before it is activated, so it does not appear at its last spot, and it is
// active before the particles play.
void Burst(engine::SceneObject* fx, engine::Vec3 position) {
    if (!fx) return;
    fx->SetPosition(position);
    fx->SetActive(true);
    if (auto* effect = fx->GetComponent<engine::ParticleSystem>()) effect->Play();
}
CameraController* Camera() {
    Gameplay* gameplay = Gameplay::Instance();
    return gameplay ? gameplay->cameraController : nullptr;
}
}  // namespace

void CharacterPresentation::Update() {
    const Character* character = Owner().GetComponent<Character>();
    if (!character) return;
    const float seconds = engine::Engine::Current().time.DeltaTime();
    for (Animal* animal : character->animals()) animal->EmitDust(seconds);
}

// A null theme or an empty material list leaves the arrows as they look now.
void CharacterPresentation::WearTheme(const Theme* theme) {
    for (engine::SceneObject* arrow : arrows) {
        if (!arrow || !theme || theme->arrowMaterials.empty()) continue;
        for (auto* r : arrow->GetComponentsInChildren<engine::MeshRenderer>(true))
            r->SetSharedMaterials(theme->arrowMaterials);
    }
}

void CharacterPresentation::ShowArrows(const Node& node, engine::Vec2 heading) {
    StopPulse();
    if (CameraController* camera = Camera()) camera->KeepInView(&node);
    // Every arrow hidden at the junction first.
    for (engine::SceneObject* arrow : arrows) {
        if (!arrow) continue;
        arrow->SetActive(false);
        // The node's second coordinate runs along the world's z axis: a node at (3, 5) puts the
        // arrows at (3, 0, 5).
        arrow->SetLocalPosition({node.pos.x, 0.f, node.pos.y});
    }
    // Then one per road ahead of the leader.
    for (const Choice& choice : node.choices) {
        if (RoadChoice::IsBehind(heading, choice)) continue;
        // The optional itself is tested, not its value, because index 0 is a real arrow.
        if (auto index = RoadChoice::ArrowIndex(choice.direction); index && arrows[size_t(*index)])
            arrows[size_t(*index)]->SetActive(true);
    }
}

void CharacterPresentation::HideArrows() {
    StopPulse();
    if (CameraController* camera = Camera()) camera->KeepInView(nullptr);
    for (engine::SceneObject* arrow : arrows) {
        if (arrow) arrow->SetActive(false);
    }
}

void CharacterPresentation::PulseArrow(int index) {
    // Ended first, so the scale saved below is the arrow's resting one; read mid-pulse, it would
    // grow with each hint.
    StopPulse();
    if (index < 0 || size_t(index) >= arrows.size() || !arrows[size_t(index)]) return;
    pulsed = arrows[size_t(index)];
    pulsedScale = pulsed->LocalScale();
    pulsed->SetActive(true);
    // A resting scale of 1 swells to 1.8 in 0.35 seconds and shrinks back in the next 0.35, until
    // StopPulse kills the endless tween.
    arrowPulse = engine::TweenScale(*pulsed, pulsedScale * 1.8f, 0.35f)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

void CharacterPresentation::StopPulse() {
    if (!pulsed) return;
    // Killed before the scale is restored, or the tween would write over it.
    arrowPulse.Kill();
    pulsed->SetLocalScale(pulsedScale);
    pulsed = nullptr;
}

void CharacterPresentation::Uncover() {
    if (!blackOverlay) return;
    engine::TweenAlpha(*blackOverlay, 0.f, 0.3f).OnComplete([overlay = blackOverlay] {
        overlay->Owner().SetActive(false);
    });
}

void CharacterPresentation::PlaySound(const char* clip) const {
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->services.sound->PlaySFX(clip);
}

void CharacterPresentation::Hatched(engine::Vec3 at) const {
    Burst(smokeFx, at);
}

void CharacterPresentation::ShowHit(engine::Vec3 at) const {
    Burst(hitFx, at);
}

void CharacterPresentation::StunLater(Animal& leader) {
    engine::DelayedCall(*this, 0.5f, [this, &leader] {
        PlaySound("failed");
        if (!stunFx) return;
        stunFx->SetPosition(leader.Owner().Position() + engine::Vec3(0.f, 0.5f, 0.f));
        stunFx->SetLocalEulerAngles({0.f, 0.f, 0.f});
        // The spin from an earlier crash ends here, so two endless tweens never turn the marker
        // together.
        stunSpin.Kill();
        stunSpin =
            engine::TweenLocalRotation(*stunFx, {0.f, 360.f, 0.f}, 1.f, engine::RotateMode::FastBeyond360)
                .SetLoops(-1)
                .SetEase(engine::Ease::Linear);
        stunFx->SetActive(true);
    });
}

void CharacterPresentation::HideStun() {
    stunSpin.Kill();
    if (stunFx) stunFx->SetActive(false);
}

void CharacterPresentation::LookAt(engine::Vec3 target) const {
    if (CameraController* camera = Camera()) camera->Chase(target);
}

// Takes a camera step like LookAt but passes on its result; with no camera the answer is false.
bool CharacterPresentation::Settle(engine::Vec2 target) const {
    CameraController* camera = Camera();
    return camera && camera->Chase(target);
}

}  // namespace Orvo

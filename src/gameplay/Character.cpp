#include "gameplay/Character.h"

#include <cmath>
#include <utility>

#include "data/Config.h"
#include "data/Profile.h"
#include "data/UITuning.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "gameplay/Animal.h"
#include "gameplay/CameraController.h"
#include "gameplay/Egg.h"
#include "gameplay/Gameplay.h"
#include "gameplay/RoadChoice.h"
#include "gameplay/Swiper.h"
#include "gameplay/TemplateNames.h"
#include "level/Edge.h"
#include "level/LTurn.h"
#include "level/Level.h"
#include "level/LevelWorld.h"
#include "level/Node.h"
#include "level/Path.h"
#include "level/Theme.h"

namespace Orvo {

namespace {
float DistanceToSegment(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.f ? std::clamp(glm::dot(p - a, ab) / length2, 0.f, 1.f) : 0.f;
    return glm::distance(p, a + ab * t);
}

engine::Vec3 Flat(engine::Vec2 p) {
    return {p.x, 0.f, p.y};
}
void PlaySfx(const char* clip) {
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->services.sound->PlaySFX(clip);
}
const LevelWorld* PlayedWorld() {
    Gameplay* gameplay = Gameplay::Instance();
    return gameplay ? gameplay->world : nullptr;
}
// The leader of the selected skin, "Characters/" + its name, else the default leader (logged once).
std::string LeaderTemplate(const engine::World& world) {
    const Profile* profile = Profile::Instance();
    if (!profile || profile->CharacterSkinName().empty()) return TemplateName::Leader;
    const std::string skin = TemplateName::CharacterPrefix + profile->CharacterSkinName();
    if (world.HasTemplate(skin)) return skin;
    struct Warned {
        bool once = false;
    };
    if (!std::exchange(engine::Engine::Current().state.Get<Warned>().once, true)) {
        engine::Log::Warning(
            engine::Format("No leader '{0}' for the selected skin: the default leader runs", skin));
    }
    return TemplateName::Leader;
}
void Burst(engine::SceneObject* fx, engine::Vec3 position) {
    if (!fx) return;
    fx->SetPosition(position);
    fx->SetActive(true);
    if (auto* effect = fx->GetComponent<engine::ParticleSystem>()) effect->Play();
}
}  // namespace

Level* Character::GetLevel() const {
    Gameplay* gameplay = Gameplay::Instance();
    return gameplay ? gameplay->level : nullptr;
}

CameraController* Character::Camera() const {
    Gameplay* gameplay = Gameplay::Instance();
    return gameplay ? gameplay->cameraController : nullptr;
}

void Character::ChaseCamera(engine::Vec3 target) const {
    if (CameraController* camera = Camera()) camera->Chase(target);
}

engine::Vec3 Character::Position() const {
    return Leader() ? Leader()->Owner().LocalPosition() : engine::Vec3(0.f);
}

void Character::LayTrail(std::span<const engine::Vec3> trail, Trail::Index heading) {
    points.Assign(trail);
    point = heading;
}

void Character::Update() {
    engine::Engine& engine = engine::Engine::Current();
    if (UITuning::Shown() && engine.input.GetKeyDown(engine::Key::Space)) Win();  // a debugging aid
    const float seconds = engine.time.DeltaTime();
    for (Animal* animal : animals) animal->EmitDust(seconds);
}

void Character::SitLater() {
    const float delay = engine::Engine::Current().random.Range(1.f, 1.5f);
    sitTwenner = engine::DelayedCall(*this, delay, [this] {
        if (Animal* leader = Leader()) leader->Sit();
    });
}

bool Character::Init() {
    Level* level = GetLevel();
    if (!level || !level->StartNode() || !level->StartChoice()) {
        engine::Log::Error("The level has no start junction: nothing to play");
        return false;
    }
    // The leader from the selected skin.
    engine::World& world = GetWorld();
    const std::string skin = LeaderTemplate(world);
    engine::SceneObject* leader = world.Instantiate(world.FindTemplate(skin), &Owner());
    if (!leader) {
        engine::Log::Error(engine::Format("The leader '{0}' cannot be made", skin));
        return false;
    }
    Animal* animal = leader->GetComponent<Animal>();
    if (!animal) animal = &leader->AddComponent<Animal>();
    animal->Init(runDust);
    animals.reserve(10);
    animals.assign(1, animal);
    // The arrows wear the theme's arrow materials.
    Theme* theme = PlayedWorld() ? PlayedWorld()->theme : nullptr;
    for (engine::SceneObject* arrow : arrows) {
        if (!arrow || !theme || theme->arrowMaterials.empty()) continue;
        for (auto* r : arrow->GetComponentsInChildren<engine::MeshRenderer>(true))
            r->SetSharedMaterials(theme->arrowMaterials);
    }
    ResetAnimals();
    SitLater();
    return true;
}

void Character::ResetAnimals() {
    // Only the leader stays.
    for (size_t i = 1; i < animals.size(); ++i) GetWorld().Destroy(animals[i]->Owner());
    animals.resize(1);
    // The start node and road.
    const Level& level = *GetLevel();
    const Choice& start = *level.StartChoice();
    node = level.StartNode();
    stopLocation = node->pos + start.direction * 0.4f;
    path = start.edge->path;
    // Facing the start node, the start road behind.
    Animal& leader = *Leader();
    leader.Chase(Flat(stopLocation));
    leader.Turn(-start.direction.x, -start.direction.y);
    leader.ResetPosition();
    ChaseCamera(leader.Owner().LocalPosition());
    ShowChoices();
    // Waiting for the first swipe, with no trail yet.
    state = State::Waiting;
    points.Clear();
    point = Trail::None;
    stunSpin.Kill();
    if (stunFx) stunFx->SetActive(false);
}

void Character::DoFrame() {
    switch (state) {
        case State::Waiting:
            DoWaiting();
            break;
        case State::Moving:
            DoMoving();
            break;
        case State::Losing:
            DoLosing();
            break;
    }
}

void Character::Move(const Choice& choice) {
    // The first move of the level uncovers it.
    if (!started) {
        started = true;
        if (blackOverlay) {
            engine::TweenAlpha(*blackOverlay, 0.f, 0.3f).OnComplete([overlay = blackOverlay] {
                overlay->Owner().SetActive(false);
            });
        }
    }
    // No sitting down, no arrows while running.
    sitTwenner.Kill();
    for (engine::SceneObject* arrow : arrows) {
        if (arrow) arrow->SetActive(false);
    }
    // A turn at the node is rounded.
    const engine::Vec2 heading = Leader()->Direction();
    if (glm::distance(heading, choice.direction) > 0.1f) {
        LTurn::MakePoints(heading, choice.direction, node->pos,
                          [this](engine::Vec2 p) { AddPoint(Flat(p)); });
    }
    // The road's own points up to the next junction.
    path = choice.edge->path;
    node = path->Fill(node, choice, [this](engine::Vec3 p) { AddPoint(p); });
    state = State::Moving;
    if (point == Trail::None) point = points.Oldest();
    for (Animal* animal : animals) animal->Run();
}

void Character::AddPoint(engine::Vec3 p) {
    points.Add(p);
}

bool Character::MoveLeader() {
    // How far the leader may run this frame.
    Animal& leader = *Leader();
    engine::Vec3 pos = leader.Owner().LocalPosition();
    float budget = Config::AnimalsSpeed() * engine::Engine::Current().time.SmoothDeltaTime();
    engine::Vec3 dir = Flat(leader.Direction());
    bool reachedEnd = false;
    lastStep.assign(1, pos);
    // Spend it along the trail's points, turning at each.
    for (;;) {
        const engine::Vec3 d = points[point] - pos;
        const float m = glm::length(d);
        if (m > 0.f) dir = d / m;  // standing on the point: keep the last heading
        if (budget <= m) {
            pos += dir * budget;
            break;
        }
        pos = points[point];
        lastStep.push_back(pos);
        const Trail::Index next = points.Next(point);
        if (next == Trail::None) {
            reachedEnd = true;
            break;
        }
        point = next;
        budget -= m;
    }
    lastStep.push_back(pos);
    leader.Chase(pos);
    ChaseCamera({pos.x, 0.f, pos.z});
    leader.Turn(dir.x, dir.z);
    return reachedEnd;
}

Trail::Index Character::NextAnimalPosition(engine::Vec3 pos, Trail::Index prev, const Placer& move) {
    Trail::Walk back(points, pos, prev);
    if (!back.Step(Config::AnimalDistance())) return Trail::None;
    move(back.Position(), back.Heading());
    return back.Behind();
}

void Character::MoveTail() {
    // Each animal one spacing behind the one before it; animals the trail cannot reach keep
    // their places this frame.
    Trail::Walk back(points, Position(), points.Previous(point));
    const float spacing = Config::AnimalDistance();
    for (size_t i = 1; i < animals.size() && back.Step(spacing); ++i) {
        animals[i]->Chase(back.Position());
        animals[i]->Turn(back.Heading().x, back.Heading().z);
    }
    // Keep about five spacings of history behind the last animal.
    points.KeepBehind(back.Behind(), 5.f * Config::AnimalDistance());
}

void Character::NewAnimalPosition(const Placer& move) {
    // One spacing behind the last animal, or the last place the trail reaches.
    Trail::Walk back(points, Position(), points.Previous(point));
    engine::Vec3 pos = Position();
    engine::Vec3 u(1.f, 0.f, 0.f);
    for (size_t i = 0; i < animals.size() && back.Step(Config::AnimalDistance()); ++i) {
        pos = back.Position();
        u = back.Heading();
    }
    move(pos, u);
}

engine::SceneObject* Character::CreateTailAnimal() {
    engine::World& world = GetWorld();
    // A skin that names its own follower is followed by it, whatever the theme.
    const Profile* profile = Profile::Instance();
    const std::string follower =
        TemplateName::FollowerPrefix + (profile ? profile->CharacterSkinName() : std::string());
    if (world.HasTemplate(follower)) return world.Instantiate(world.FindTemplate(follower), &Owner());
    Theme* theme = PlayedWorld() ? PlayedWorld()->theme : nullptr;
    if (!theme) return nullptr;
    engine::SceneObject* rig = world.Instantiate(world.FindTemplate(TemplateName::Animal), &Owner());
    if (!rig) return nullptr;
    engine::SceneObject* model = theme->CreateAnimal(*rig);
    if (!model) {
        world.Destroy(*rig);
        return nullptr;
    }
    // Child 0 of the rig, turned so that the rig's heading is the model's.
    model->SetAsFirstSibling();
    model->SetLocalEulerAngles({0.f, -90.f, 0.f});
    return rig;
}

Animal* Character::AddAnimal() {
    engine::SceneObject* object = CreateTailAnimal();
    if (!object) return nullptr;
    Animal* animal = object->GetComponent<Animal>();
    if (!animal) animal = &object->AddComponent<Animal>();
    animal->Chase(Position());
    animal->Init(runDust);
    // It joins in the tail's current gait.
    if (state != State::Waiting) {
        animal->Run();
    } else {
        animal->Idle();
    }
    // Placed one spacing behind the last animal.
    NewAnimalPosition([animal](engine::Vec3 p, engine::Vec3 u) {
        animal->Chase(p);
        animal->Turn(u.x, u.z);
    });
    animals.push_back(animal);
    return animal;
}

bool Character::Collect() {
    Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay || !path) return false;
    // The first egg of the path within reach of where the leader went this frame.
    const engine::Vec3 leader = Leader()->Owner().Position();
    const engine::Vec3 offset = leader - (lastStep.empty() ? leader : lastStep.back());  // local to world
    auto reached = [&](engine::Vec3 egg) {
        if (lastStep.size() < 2) return glm::distance(egg, leader) <= ANIMAL_RADIUS;
        for (size_t i = 1; i < lastStep.size(); ++i) {
            if (DistanceToSegment(egg, lastStep[i - 1] + offset, lastStep[i] + offset) <= ANIMAL_RADIUS)
                return true;
        }
        return false;
    };
    auto found = std::find_if(path->eggs.begin(), path->eggs.end(),
                              [&](const auto& egg) { return egg && reached(egg->Position()); });
    if (found == path->eggs.end()) return false;
    engine::SceneObject& egg = **found;
    // Only an ordinary level grows the tail.
    if (!gameplay->IsBonusLevel) {
        if (Animal* added = AddAnimal()) Burst(smokeFx, added->Owner().Position());
    }
    // The egg hatches into that animal.
    egg.SetActive(false);
    gameplay->level->SetEggCount(gameplay->level->EggCount() - 1);
    if (Egg* e = egg.GetComponent<Egg>()) e->Collect();
    path->eggs.erase(found);
    gameplay->UpdateProgress();
    return true;
}

void Character::DoMoving() {
    // At the end of the trail the leader stops at the junction.
    if (MoveLeader()) {
        stopLocation = {Position().x, Position().z};
        cameraReachedStop = false;
        Stop();
        if (state == State::Waiting) Idle();
    } else if (Collect() && GetLevel()->EggCount() <= 0) {
        // The last egg wins the level.
        Win();
        if (Gameplay* gameplay = Gameplay::Instance()) gameplay->Win();
    }
    MoveTail();
}

void Character::Stop() {
    // Sit down after a while unless the level is over.
    if (GetLevel()->EggCount() > 0) SitLater();
    // A point just past the node's centre in the direction of arrival.
    const engine::Vec3 centre = Flat(node->pos);
    engine::Vec3 arrival = centre - points[point];
    arrival = glm::length(arrival) > 0.f ? glm::normalize(arrival) : Flat(Leader()->Direction());
    const engine::Vec3 target = centre + arrival * ANIMAL_RADIUS;
    // The tail as it would lie with the leader on the target. Once the trail runs out the
    // remaining animals are further back than any place tested, so the test ends there.
    const float tooClose = Config::AnimalDistance() / 1.4142135f;
    Trail::Walk back(points, target, point);
    bool crash = false;
    for (size_t i = 1; i < animals.size() && !crash && back.Step(Config::AnimalDistance()); ++i)
        crash = glm::distance(back.Position(), target) < tooClose;
    if (crash) {
        state = State::Losing;
        points.Append(target);  // always, however close: the leader walks into the crossing
        return;
    }
    // A dead end: the leader never turns back, so no swipe could move it on again. The level is
    // lost there (DoLosing) instead of waiting for good with nothing on screen to tap.
    if (!HasRoadAhead()) {
        state = State::Losing;
        return;
    }
    // No crash: wait for the next swipe.
    state = State::Waiting;
    ShowChoices();
}

bool Character::HasRoadAhead() const {
    for (Swiper::Direction swipe : {Swiper::Direction::Left, Swiper::Direction::Right, Swiper::Direction::Up,
                                    Swiper::Direction::Down}) {
        if (RoadChoice::Pick(*node, Leader()->Direction(), swipe)) return true;
    }
    return false;
}

void Character::DoLosing() {
    const bool stopped = MoveLeader();
    MoveTail();
    if (stopped && !HasRoadAhead()) {
        Lose();
        return;
    }
    // The first tail animal is never close enough to count.
    const engine::Vec3 leader = Position();
    for (size_t i = 2; i < animals.size(); ++i) {
        if (glm::distance(animals[i]->Owner().LocalPosition(), leader) < Config::AnimalDistance()) {
            Lose();
            return;
        }
    }
}

void Character::Lose() {
    Burst(hitFx, Leader()->Owner().Position());
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->Lose();
    // The tail sits; the leader shows the hit.
    for (size_t i = 1; i < animals.size(); ++i) animals[i]->Sit();
    Leader()->Hit();
    PlaySfx("impact");
    // Dizzy stars once the crash has sunk in.
    engine::DelayedCall(*this, 0.5f, [this] {
        PlaySfx("failed");
        if (!stunFx) return;
        stunFx->SetPosition(Leader()->Owner().Position() + engine::Vec3(0.f, 0.5f, 0.f));
        stunFx->SetLocalEulerAngles({0.f, 0.f, 0.f});
        stunSpin.Kill();
        stunSpin =
            engine::TweenLocalRotation(*stunFx, {0.f, 360.f, 0.f}, 1.f, engine::RotateMode::FastBeyond360)
                .SetLoops(-1)
                .SetEase(engine::Ease::Linear);
        stunFx->SetActive(true);
    });
}

void Character::Win() {
    PlaySfx("success");
    // Everyone sits, then hops in a wave along the tail.
    for (size_t i = 0; i < animals.size(); ++i) {
        Animal* animal = animals[i];
        animal->Sit();
        engine::DelayedCall(*animal, float(i) * 0.02f, [animal] { animal->Jump(); });
    }
    // The leader celebrates last.
    engine::DelayedCall(*this, 0.4f, [this] {
        if (Animal* leader = Leader()) leader->Win();
    });
}

void Character::Idle() {
    for (Animal* animal : animals) animal->Idle();
}

void Character::ShowChoices() {
    // Every arrow hidden at the junction first.
    for (engine::SceneObject* arrow : arrows) {
        if (!arrow) continue;
        arrow->SetActive(false);
        arrow->SetLocalPosition(Flat(node->pos));
    }
    // Then one per road ahead of the leader.
    const engine::Vec2 heading = Leader()->Direction();
    for (const Choice& choice : node->choices) {
        if (RoadChoice::IsBehind(heading, choice)) continue;
        if (auto index = RoadChoice::ArrowIndex(choice.direction); index && arrows[size_t(*index)])
            arrows[size_t(*index)]->SetActive(true);
    }
}

void Character::DoWaiting() {
    // The camera catches up while the leader waits.
    if (!cameraReachedStop) {
        if (CameraController* camera = Camera()) cameraReachedStop = camera->Chase(stopLocation);
    }
    const Swiper::Direction swipe = swiper ? swiper->GetSwipeDirection() : Swiper::Direction::None;
    const Choice* choice = RoadChoice::Pick(*node, Leader()->Direction(), swipe);
    // A swipe with no open road that way is lost.
    if (!choice) return;
    Move(*choice);
    const bool sideways = swipe == Swiper::Direction::Left || swipe == Swiper::Direction::Right;
    PlaySfx(sideways ? "move_1" : "move_2");
}

}  // namespace Orvo

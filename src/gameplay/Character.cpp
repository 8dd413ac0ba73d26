#include "gameplay/Character.h"

#include <cmath>

#include "data/Config.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "gameplay/Animal.h"
#include "gameplay/ChainAnimals.h"
#include "gameplay/CharacterPresentation.h"
#include "gameplay/Egg.h"
#include "gameplay/Gameplay.h"
#include "gameplay/RoadChoice.h"
#include "gameplay/Swiper.h"
#include "level/Edge.h"
#include "level/LTurn.h"
#include "level/Level.h"
#include "level/LevelWorld.h"
#include "level/Node.h"
#include "level/Path.h"

namespace Orvo {

namespace {
engine::Vec3 Flat(engine::Vec2 p) {
    return {p.x, 0.f, p.y};
}
Theme* PlayedTheme() {
    Gameplay* gameplay = Gameplay::Instance();
    return gameplay && gameplay->world ? gameplay->world->theme : nullptr;
}
}  // namespace

Level* Character::GetLevel() const {
    Gameplay* gameplay = Gameplay::Instance();
    return gameplay ? gameplay->level : nullptr;
}

engine::ParticleSystem* Character::Dust() const {
    return presentation ? presentation->runDust : nullptr;
}

engine::Vec3 Character::Position() const {
    return Leader() ? Leader()->Owner().LocalPosition() : engine::Vec3(0.f);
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
    Animal* leader = ChainAnimals::CreateLeader(GetWorld(), Owner(), Dust());
    if (!leader) return false;
    animals_.reserve(10);
    animals_.assign(1, leader);
    if (presentation) presentation->WearTheme(PlayedTheme());
    ResetAnimals();
    SitLater();
    return true;
}

void Character::ResetAnimals() {
    // Only the leader stays.
    for (size_t i = 1; i < animals_.size(); ++i) GetWorld().Destroy(animals_[i]->Owner());
    animals_.resize(1);
    // The start node and road.
    const Level& level = *GetLevel();
    const Choice& start = *level.StartChoice();
    node_ = level.StartNode();
    stopLocation = node_->pos + start.direction * 0.4f;
    path_ = start.edge->path;
    // Facing the start node, the start road behind.
    Animal& leader = *Leader();
    leader.Chase(Flat(stopLocation));
    leader.Turn(-start.direction.x, -start.direction.y);
    leader.ResetPosition();
    if (presentation) presentation->LookAt(leader.Owner().LocalPosition());
    ShowChoices();
    // Waiting for the first swipe, with no trail yet.
    state_ = State::Waiting;
    points.Clear();
    point = Trail::None;
    if (presentation) presentation->HideStun();
}

Character::Snapshot Character::Save() const {
    Snapshot s;
    s.trail.assign(points.Points().begin(), points.Points().end());
    s.point = point == Trail::None ? -1 : int32_t(point - points.Oldest());
    s.node = node_;
    s.path = path_;
    s.state = state_;
    for (const Animal* animal : animals_) {
        s.positions.push_back(animal->Owner().LocalPosition());
        s.headings.push_back(animal->Direction());
    }
    return s;
}

void Character::Restore(const Snapshot& s) {
    // The tail first, at its length.
    while (animals_.size() > s.positions.size()) {
        GetWorld().Destroy(animals_.back()->Owner());
        animals_.pop_back();
    }
    GetWorld().FlushDestroyed();
    while (animals_.size() < s.positions.size() && AddAnimal()) {
    }
    for (size_t i = 0; i < animals_.size() && i < s.positions.size(); ++i) {
        animals_[i]->Chase(s.positions[i]);
        animals_[i]->Turn(s.headings[i].x, s.headings[i].y);
    }
    points.Assign(s.trail);
    point = s.point < 0 ? Trail::None : Trail::Index(s.point);
    node_ = s.node;
    path_ = s.path;
    state_ = s.state;
}

void Character::DoFrame() {
    if (state_ == State::Waiting) {
        DoWaiting();
    } else if (state_ == State::Moving) {
        DoMoving();
    } else {
        DoLosing();
    }
}

void Character::Move(const Choice& choice) {
    // The first move of the level uncovers it.
    if (!started) {
        started = true;
        if (presentation) presentation->Uncover();
    }
    // No sitting down, no arrows while running.
    sitTwenner.Kill();
    if (presentation) presentation->HideArrows();
    // A turn at the node is rounded.
    const engine::Vec2 heading = Leader()->Direction();
    if (glm::distance(heading, choice.direction) > 0.1f) {
        LTurn::MakePoints(heading, choice.direction, node_->pos,
                          [this](engine::Vec2 p) { AddPoint(Flat(p)); });
    }
    // The road's own points up to the next junction.
    path_ = choice.edge->path;
    node_ = path_->Fill(node_, choice, [this](engine::Vec3 p) { AddPoint(p); });
    state_ = State::Moving;
    if (point == Trail::None) point = points.Oldest();
    for (Animal* animal : animals_) animal->Run();
}

bool Character::MoveLeader() {
    // How far the leader may run this frame.
    Animal& leader = *Leader();
    engine::Vec3 pos = leader.Owner().LocalPosition();
    float budget = Config::AnimalsSpeed() * engine::Engine::Current().time.SmoothDeltaTime();
    engine::Vec3 dir = Flat(leader.Direction());
    bool reachedEnd = false;
    lastStep.Start(pos);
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
        lastStep.Through(pos);
        const Trail::Index next = points.Next(point);
        if (next == Trail::None) {
            reachedEnd = true;
            break;
        }
        point = next;
        budget -= m;
    }
    lastStep.Through(pos);
    leader.Chase(pos);
    if (presentation) presentation->LookAt({pos.x, 0.f, pos.z});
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
    for (size_t i = 1; i < animals_.size() && back.Step(spacing); ++i) {
        animals_[i]->Chase(back.Position());
        animals_[i]->Turn(back.Heading().x, back.Heading().z);
    }
    // Keep about five spacings of history behind the last animal.
    points.KeepBehind(back.Behind(), 5.f * Config::AnimalDistance());
}

void Character::NewAnimalPosition(const Placer& move) {
    // One spacing behind the last animal, or the last place the trail reaches.
    Trail::Walk back(points, Position(), points.Previous(point));
    engine::Vec3 pos = Position();
    engine::Vec3 u(1.f, 0.f, 0.f);
    for (size_t i = 0; i < animals_.size() && back.Step(Config::AnimalDistance()); ++i) {
        pos = back.Position();
        u = back.Heading();
    }
    move(pos, u);
}

Animal* Character::AddAnimal() {
    Animal* animal = ChainAnimals::CreateTailAnimal(GetWorld(), Owner(), PlayedTheme(), Dust());
    if (!animal) return nullptr;
    animal->Chase(Position());
    // It joins in the tail's current gait.
    state_ != State::Waiting ? animal->Run() : animal->Idle();
    // Placed one spacing behind the last animal.
    NewAnimalPosition([animal](engine::Vec3 p, engine::Vec3 u) {
        animal->Chase(p);
        animal->Turn(u.x, u.z);
    });
    animals_.push_back(animal);
    return animal;
}

bool Character::Collect() {
    Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay || !path_) return false;
    // The first egg of the path within reach of where the leader went this frame.
    const engine::Vec3 leader = Leader()->Owner().Position();
    auto found = std::find_if(path_->eggs.begin(), path_->eggs.end(), [&](const auto& egg) {
        return egg && lastStep.Reaches(egg->Position(), leader, ANIMAL_RADIUS);
    });
    if (found == path_->eggs.end()) return false;
    engine::SceneObject& egg = **found;
    // Only an ordinary level grows the tail.
    if (!gameplay->IsBonusLevel) {
        Animal* added = AddAnimal();
        if (added && presentation) presentation->Hatched(added->Owner().Position());
    }
    // The egg hatches into that animal.
    egg.SetActive(false);
    gameplay->level->SetEggCount(gameplay->level->EggCount() - 1);
    if (Egg* e = egg.GetComponent<Egg>()) e->Collect();
    path_->eggs.erase(found);
    gameplay->UpdateProgress();
    return true;
}

void Character::DoMoving() {
    // At the end of the trail the leader stops at the junction.
    if (MoveLeader()) {
        stopLocation = {Position().x, Position().z};
        cameraReachedStop = false;
        Stop();
        if (state_ == State::Waiting) Idle();
    } else if (Collect() && GetLevel()->EggCount() <= 0) {
        // The last egg wins the level.
        Win();
        ended.Emit(Ending::Win);
    }
    MoveTail();
}

void Character::Stop() {
    // Sit down after a while unless the level is over.
    if (GetLevel()->EggCount() > 0) SitLater();
    // A point just past the node's centre in the direction of arrival.
    const engine::Vec3 centre = Flat(node_->pos);
    engine::Vec3 arrival = centre - points[point];
    arrival = glm::length(arrival) > 0.f ? glm::normalize(arrival) : Flat(Leader()->Direction());
    const engine::Vec3 target = centre + arrival * ANIMAL_RADIUS;
    // The tail as it would lie with the leader on the target. Once the trail runs out the
    // remaining animals are further back than any place tested, so the test ends there.
    const float tooClose = Config::AnimalDistance() / 1.4142135f;
    Trail::Walk back(points, target, point);
    bool crash = false;
    for (size_t i = 1; i < animals_.size() && !crash && back.Step(Config::AnimalDistance()); ++i)
        crash = glm::distance(back.Position(), target) < tooClose;
    if (crash) {
        state_ = State::Losing;
        points.Append(target);  // always, however close: the leader walks into the crossing
        return;
    }
    // A dead end: the leader never turns back, so no swipe could move it on again. The level is
    // lost there (DoLosing) instead of waiting for good with nothing on screen to tap.
    if (!HasRoadAhead()) {
        state_ = State::Losing;
        return;
    }
    // No crash: wait for the next swipe.
    state_ = State::Waiting;
    ShowChoices();
}

bool Character::HasRoadAhead() const {
    return RoadChoice::AnyOpen(*node_, Leader()->Direction());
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
    for (size_t i = 2; i < animals_.size(); ++i) {
        if (glm::distance(animals_[i]->Owner().LocalPosition(), leader) < Config::AnimalDistance()) {
            Lose();
            return;
        }
    }
}

void Character::Lose() {
    if (presentation) presentation->ShowHit(Leader()->Owner().Position());
    ended.Emit(Ending::Loss);
    // The tail sits; the leader shows the hit.
    for (size_t i = 1; i < animals_.size(); ++i) animals_[i]->Sit();
    Leader()->Hit();
    if (!presentation) return;
    presentation->PlaySound("impact");
    presentation->StunLater(*Leader());  // dizzy stars once the crash has sunk in
}

void Character::Win() {
    if (presentation) presentation->PlaySound("success");
    // Everyone sits, then hops in a wave along the tail.
    for (size_t i = 0; i < animals_.size(); ++i) {
        Animal* animal = animals_[i];
        animal->Sit();
        engine::DelayedCall(*animal, float(i) * 0.02f, [animal] { animal->Jump(); });
    }
    // The leader celebrates last.
    engine::DelayedCall(*this, 0.4f, [this] {
        if (Animal* leader = Leader()) leader->Win();
    });
}

void Character::Idle() {
    for (Animal* animal : animals_) animal->Idle();
}

void Character::ShowChoices() {
    if (presentation) presentation->ShowArrows(*node_, Leader()->Direction());
}

void Character::DoWaiting() {
    // The camera catches up while the leader waits.
    if (!cameraReachedStop && presentation) cameraReachedStop = presentation->Settle(stopLocation);
    const Swiper::Direction swipe = swiper ? swiper->GetSwipeDirection() : Swiper::Direction::None;
    const Choice* choice = RoadChoice::Pick(*node_, Leader()->Direction(), swipe);
    // A swipe with no open road that way is lost.
    if (!choice) return;
    Move(*choice);
    ++swipes_;
    const bool sideways = swipe == Swiper::Direction::Left || swipe == Swiper::Direction::Right;
    if (presentation) presentation->PlaySound(sideways ? "move_1" : "move_2");
}

}  // namespace Orvo

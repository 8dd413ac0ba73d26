// One level played by the game's own code in a headless engine at the fixed frame time: the real
// gameplay scene, character, paths, eggs and crash test. Between travels its state can be saved
// and put back, so a search can try every road from one intersection without replaying the way
// there. Travel runs only the frame of the gameplay controller (which drives the character), not
// the animation, effects and camera around it. Its engine runs beside the program's own: it is
// current only while a call of LevelPlay runs.
//
//   LevelPlay play(data);
//   LevelPlay::Snapshot at = play.Save();
//   if (const Choice* road = play.Pick(Swiper::Direction::Left)) play.Travel(*road);
//   play.Restore(at);
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "gameplay/Character.h"
#include "gameplay/Swiper.h"
#include "level/LevelData.h"

namespace Orvo {

class Choice;
class Gameplay;
class Level;

constexpr Swiper::Direction kSwipes[] = {Swiper::Direction::Left, Swiper::Direction::Right,
                                         Swiper::Direction::Up, Swiper::Direction::Down};
const char* SwipeName(Swiper::Direction swipe);

class LevelPlay {
public:
    // How a travel ended.
    enum class Arrival { Waiting, Crash, Win, Lost };

    // The chain waiting at an intersection and the eggs taken: everything of play that decides
    // what happens next.
    struct Snapshot : Character::Snapshot {
        std::vector<bool> taken;  // per egg, paths in order
    };

    // Builds the level's gameplay scene with a fresh profile and steps until play begins; throws
    // std::runtime_error when the level cannot be played.
    explicit LevelPlay(const LevelData& data);
    ~LevelPlay();
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    // The road a swipe takes from the intersection the leader waits at, or null (the swipe is lost).
    const Choice* Pick(Swiper::Direction swipe) const;
    // Sets off along `road` and steps frames until the leader waits again, crashes, wins, or is
    // still going after a bound (Lost).
    Arrival Travel(const Choice& road);

    Snapshot Save() const;
    // Puts the chain and eggs back as saved, and play with them, even after a travel that won.
    void Restore(const Snapshot& snapshot);
    // Where another play of the same level (the game's own) stands, in this play's terms: the
    // node and path, the trail and chain as they are, and the eggs gone from its paths.
    Snapshot Capture(const Character& other, const Level& otherLevel) const;

    // Per path of the level (in Level::Paths order): whether it still holds eggs in `snapshot`.
    std::vector<bool> PathsWithEggs(const Snapshot& snapshot) const;
    int32_t TailLength() const;
    // Scene units between two animals of the tail, as this play's tuning has it.
    float AnimalDistance();
    int32_t EggCount() const;
    Level& level() const;

private:
    Gameplay& gameplay() const;
    Character& character() const;
    // The chain of `c` waiting at an intersection, node and path as `otherLevel` has them made
    // this play's; the eggs are left to the caller.
    Snapshot Chain(const Character& c, const Level& otherLevel) const;
    void Step();

    engine::Engine engine_;
    engine::Weak<Gameplay> gameplay_;
    std::vector<std::vector<engine::Weak<engine::SceneObject>>> eggs_;  // every path's eggs at the start
    std::vector<size_t> eggPath_;  // the path of each egg, in the order of Snapshot::taken
};

}  // namespace Orvo

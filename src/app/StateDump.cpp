/*
 * Reads the running game through its current instances and turns it into one JSON object, which
 * goes out either as a whole file or as lines added during a run. GameplayState first collects
 * what any screen can have, then returns early when no level is being played; the level's fields
 * and the camera view come after that point. Screen positions are flipped on the way, because the
 * engine counts y upwards and the output counts it downwards.
 */
#include "app/StateDump.h"

#include <algorithm>
#include <fstream>

#include "app/DataFolderAccess.h"
#include "app/ScreenButtons.h"
#include "data/CalendarDay.h"
#include "data/Profile.h"
#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "engine/ui/CoversView.h"
#include "gameplay/Animal.h"
#include "gameplay/CameraController.h"
#include "gameplay/Character.h"
#include "gameplay/ChosenLevel.h"
#include "gameplay/DailyProgress.h"
#include "gameplay/Gameplay.h"
#include "level/Level.h"
#include "level/Node.h"
#include "level/Path.h"
#include "model/HintSearch.h"
#include "ui/MessageToast.h"

namespace app {

namespace {
// The streak as home shows it, and the chosen level played, if any.
void DumpDaily(nlohmann::json& out, const Orvo::Profile* profile) {
    // Read once, so that the date, the streak and wonToday agree even when midnight passes during
    // the dump.
    const Orvo::CalendarDay today = Orvo::CalendarDay::Today();
    const std::optional<Orvo::DailyRecord> none;
    // Without a profile this refers to the empty record, so "daily" is written either way.
    const std::optional<Orvo::DailyRecord>& record = profile ? profile->Daily() : none;
    out["daily"] = {{"today", today.ToString()},
                    {"streak", Orvo::CurrentStreak(record, today)},
                    {"wonToday", Orvo::WonToday(record, today)}};
    if (const Orvo::ChosenLevel* chosen = Orvo::CurrentChosenLevel()) {
        // A reference into `out`: the daily fields added through it below land in the dump itself.
        nlohmann::json& level =
            out["chosenLevel"] = {{"kind", Orvo::ChosenLevelKindName(chosen->kind)}, {"won", chosen->won}};
        if (chosen->kind == Orvo::ChosenLevel::Kind::Daily) {
            level["date"] = chosen->day.ToString();
            level["digest"] = chosen->digest;
        }
    }
}

// Where the view camera shows the level's leader, nodes and eggs, from the window's top left.
nlohmann::json ViewState(const Orvo::Gameplay& gameplay) {
    const engine::Vec2 size = engine::Engine::Current().input.ScreenSize();
    const bool playing = gameplay.cameraController && !gameplay.cameraController->overview;
    const engine::UiRect area = engine::PlayArea(engine::Engine::Current().world, playing);
    // The rectangle's top is its max.y, so that edge gives the flipped y. In a window 800 high, an
    // area from y 50 to 700 comes out with y 100 and height 650.
    nlohmann::json view = {{"size", {size.x, size.y}},
                           {"playArea", {area.min.x, size.y - area.max.y, area.Size().x, area.Size().y}}};
    const engine::Camera* camera = gameplay.cameraController ? gameplay.cameraController->Camera() : nullptr;
    if (!camera || !gameplay.level) return view;
    auto onScreen = [&](engine::Vec3 ground) {
        // Height is dropped, so leader, nodes and eggs are all projected from the ground plane and
        // can be compared with each other.
        const engine::Vec3 p = camera->WorldToScreenPoint({ground.x, 0.f, ground.z});
        return nlohmann::json::array({p.x, size.y - p.y});
    };
    if (const Orvo::Character* character = gameplay.character; character && character->Leader())
        view["leader"] = onScreen(character->Position());
    view["nodes"] = nlohmann::json::array();
    // Keeps the order of Nodes(), so that "node" in GameplayState is an index into this array as
    // well.
    for (const Orvo::Node* n : gameplay.level->Nodes())
        view["nodes"].push_back(onScreen({n->pos.x, 0.f, n->pos.y}));
    view["eggs"] = nlohmann::json::array();
    for (const auto& path : gameplay.level->Paths()) {
        for (const auto& slot : path->eggs) {
            const engine::SceneObject* egg = slot.Get();
            // Skips slots whose egg is gone or inactive, so a position in "eggs" does not identify
            // a slot.
            if (egg && egg->ActiveSelf()) view["eggs"].push_back(onScreen(egg->Position()));
        }
    }
    return view;
}
}  // namespace

nlohmann::json GameplayState(long frames) {
    nlohmann::json out = {{"state", "none"}, {"frames", frames}};
    if (const Orvo::Profile* profile = Orvo::Profile::Instance()) {
        // As the save holds it, optional members only when they are there.
        out["profile"] = nlohmann::json::parse(profile->Data().ToJson());
    }
    if (const DataFolderAccess* access = engine::Engine::Current().state.Find<DataFolderAccess>())
        out["dataFolder"] = {{"held", access->held}};
    out["screens"] = OpenScreens();
    const float height = engine::Engine::Current().input.ScreenSize().y;
    out["buttons"] = nlohmann::json::array();
    for (const ScreenButton& b : VisibleButtons()) {
        const engine::Vec2 size = b.rect.Size();
        nlohmann::json button = {{"name", b.name},
                                 {"screen", b.screen},
                                 {"rect", {b.rect.min.x, height - b.rect.max.y, size.x, size.y}}};
        if (!b.image.empty()) button["image"] = b.image;
        out["buttons"].push_back(std::move(button));
    }
    if (const std::string message = Orvo::MessageShown(); !message.empty()) out["message"] = message;
    DumpDaily(out, Orvo::Profile::Instance());
    if (Orvo::LevelEditor* editor = Orvo::LevelEditor::Instance()) out["editor"] = editor->DumpState();
    const Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance();
    // From here on a level controller is needed; returning now leaves "state" at "none".
    if (!gameplay) return out;
    out["state"] = Orvo::Gameplay::PhaseName(gameplay->CurrentPhase());
    out["levelEggCount"] = gameplay->levelEggCount;
    out["earnedCoins"] = gameplay->EarnedCoinCount;
    out["bonus"] = gameplay->IsBonusLevel;
    out["earnedStars"] = gameplay->earnedStars;
    const std::optional<int32_t> par = gameplay->advisor ? gameplay->advisor->Par() : std::nullopt;
    // Written as null when there is no advisor or it has no par, so the key stays present, unlike
    // "hint" below.
    out["par"] = par ? nlohmann::json(*par) : nlohmann::json();
    if (gameplay->shownHint) out["hint"] = Orvo::HintJson(*gameplay->shownHint);
    if (const Orvo::Level* level = gameplay->level) out["eggCount"] = level->EggCount();
    if (const Orvo::Character* character = gameplay->character; character && character->Leader()) {
        const engine::Vec3 p = character->Position();
        out["tail"] = character->AnimalCount();
        out["leader"] = {p.x, p.y, p.z};
        const engine::SceneObject& rig = character->Leader()->Owner();
        out["leaderModel"] = rig.ChildCount() > 0 ? rig.GetChild(0).Name() : "";
        const auto& nodes = gameplay->level->Nodes();
        const auto at = std::find(nodes.begin(), nodes.end(), character->node());
        // -1 when the character's node is not among the level's nodes.
        out["node"] = at == nodes.end() ? -1 : int(at - nodes.begin());
    }
    out["view"] = ViewState(*gameplay);
    return out;
}

bool WriteStateDump(const std::string& path, long frames, std::string& error) {
    std::ofstream file(path);
    // A stream that failed to open ignores this output and stays failed, so the check below
    // catches that too.
    file << GameplayState(frames).dump(2) << '\n';
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Empties the file first, since Write only appends and an earlier run's lines would otherwise
// remain. `every` must not be 0, as Frame divides by it.
StateDumpLines::StateDumpLines(const std::string& path, long every) : path_(path), every_(every) {
    std::ofstream truncated(path_);
    if (!truncated) error_ = "cannot write " + path_;
}

void StateDumpLines::Frame(long frames) {
    if (frames % every_ == 0) Write(frames);
}

// Avoids a duplicate last line: with `every` 10, ending at frame 20 adds nothing, while ending at
// 25 adds a line for 25.
void StateDumpLines::End(long frames) {
    if (frames != lastWritten_) Write(frames);
}

// After the first failure nothing more is written, and that first error is kept. The dump has no
// indentation, which keeps each state on one line.
void StateDumpLines::Write(long frames) {
    if (!error_.empty()) return;
    std::ofstream file(path_, std::ios::app);
    file << GameplayState(frames).dump() << '\n';
    if (!file) error_ = "cannot write " + path_;
    lastWritten_ = frames;
}

}  // namespace app

#include "app/StateDump.h"

#include <algorithm>
#include <fstream>

#include "app/DataFolderAccess.h"
#include "app/ScreenButtons.h"
#include "data/Profile.h"
#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "gameplay/Animal.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "level/Level.h"
#include "ui/MessageToast.h"

namespace app {

nlohmann::json GameplayState(long frames) {
    nlohmann::json out = {{"state", "none"}, {"frames", frames}};
    if (const Orvo::Profile* profile = Orvo::Profile::Instance()) {
        const Orvo::UserData& data = profile->Data();
        out["profile"] = {{"nCoins", data.nCoins},
                          {"level", data.level},
                          {"characterSkin", data.characterSkin},
                          {"characterSkins", data.characterSkins}};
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
    if (Orvo::LevelEditor* editor = Orvo::LevelEditor::Instance()) out["editor"] = editor->DumpState();
    const Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance();
    if (!gameplay) return out;
    out["state"] = Orvo::Gameplay::PhaseName(gameplay->CurrentPhase());
    out["levelEggCount"] = gameplay->levelEggCount;
    out["earnedCoins"] = gameplay->EarnedCoinCount;
    out["bonus"] = gameplay->IsBonusLevel;
    if (const Orvo::Level* level = gameplay->level) out["eggCount"] = level->EggCount();
    if (const Orvo::Character* character = gameplay->character; character && character->Leader()) {
        const engine::Vec3 p = character->Position();
        out["tail"] = character->AnimalCount();
        out["leader"] = {p.x, p.y, p.z};
        const engine::SceneObject& rig = character->Leader()->Owner();
        out["leaderModel"] = rig.ChildCount() > 0 ? rig.GetChild(0).Name() : "";
        const auto& nodes = gameplay->level->Nodes();
        const auto at = std::find(nodes.begin(), nodes.end(), character->node);
        out["node"] = at == nodes.end() ? -1 : int(at - nodes.begin());
    }
    return out;
}

bool WriteStateDump(const std::string& path, long frames, std::string& error) {
    std::ofstream file(path);
    file << GameplayState(frames).dump(2) << '\n';
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace app

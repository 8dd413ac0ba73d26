// The level editor opened headless in a fresh engine through the scene manager, on a copy of a
// level file (or on a catalogue of its own), stepped at 1/60 s and worked with the mouse at level
// points and with keys.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "core/SceneManager.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEditorScene.h"
#include "engine/Engine.h"
#include "level/LevelFile.h"
#include "level/WorldTemplates.h"

namespace Orvo::test {

// A point as the editor's scripts and dumps write it.
inline nlohmann::json Point(float x, float y) {
    return {{"x", x}, {"y", y}};
}

inline std::filesystem::path TestLevel(const std::string& name) {
    return std::filesystem::path(ORVO_TEST_DATA) / "levels" / (name + ".json");
}

inline std::filesystem::path ShippedLevel(const std::string& name) {
    return std::filesystem::path(ORVO_SOURCE_ASSETS) / "Levels" / (name + ".json");
}

class EditorSession {
public:
    // `level` is copied and the copy edited.
    explicit EditorSession(const std::filesystem::path& level)
        : engine({.dataFolder = dir / "data", .seed = 1}) {
        file = dir / level.filename().string();
        std::filesystem::copy_file(level, file);
        Open();
    }
    // The catalogue of assets that `make` writes into the folder it is given, as an installed
    // game has it: levels are saved into the data folder.
    explicit EditorSession(const std::function<void(const std::filesystem::path&)>& make)
        : engine({.dataFolder = dir / "data", .assetsRoot = dir / "assets", .seed = 1}) {
        make(dir / "assets");
        Open();
    }
    // On a file made in the session's own folder.
    struct FileText {
        std::string name, text;
    };
    explicit EditorSession(const FileText& made) : engine({.dataFolder = dir / "data", .seed = 1}) {
        file = dir / made.name;
        std::ofstream(file, std::ios::binary) << made.text;
        Open();
    }
    explicit EditorSession(const LevelData& data)
        : EditorSession(FileText{"made.json", LevelFile::ToJson(data).dump()}) {}

    LevelEditor* Editor() const { return LevelEditor::Instance(); }
    LevelEditor& editor() const { return *Editor(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
    }

    // The screen pixel over a level point.
    engine::Vec2 Screen(engine::Vec2 level) const {
        const engine::Vec3 p = editor().Camera()->WorldToScreenPoint({level.x, 0.f, level.y});
        return {p.x, p.y};
    }
    void MoveTo(engine::Vec2 level) {
        engine.input.OnMouseMove(Screen(level));
        Step();
    }
    void Press(engine::Vec2 level) {
        engine.input.OnMouseMove(Screen(level));
        engine.input.OnMouseButton(engine::MouseButton::Left, true);
        Step();
    }
    void Release() {
        engine.input.OnMouseButton(engine::MouseButton::Left, false);
        Step();
    }
    void Click(engine::Vec2 level) {
        Press(level);
        Release();
    }
    // Pressed at `from`, moved to `to` over 6 frames, released there.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        Press(from);
        const engine::Vec2 a = Screen(from), b = Screen(to);
        for (int i = 1; i <= 6; ++i) {
            engine.input.OnMouseMove(a + (b - a) * (float(i) / 6.f));
            Step();
        }
        Release();
    }
    void Key(engine::Key key, engine::Key with = engine::Key::Unknown) {
        if (with != engine::Key::Unknown) engine.input.OnKey(with, true);
        engine.input.OnKey(key, true);
        Step();
        engine.input.OnKey(key, false);
        if (with != engine::Key::Unknown) engine.input.OnKey(with, false);
        Step();
    }
    // Selects the mode of the button at `index` (0 road, 1 river, 2 field, 3 decoration).
    void Mode(size_t index) {
        editor().HighlightButton(editor().buttons[index].Get());
        Step();
    }
    // The level as the modes hold it, as the state dump shows it.
    nlohmann::json Data() { return editor().DumpState()["data"]; }
    // The level as saving would store it (without nodes left with no road).
    nlohmann::json Saved() { return LevelFile::ToJson(editor().PreviewSave()); }

    ::test::TempFolder dir;
    engine::Engine engine;
    std::filesystem::path file;

private:
    void Open() {
        WorldTemplates::Register(engine.world);
        LevelEditorScene::Register(engine.world, {.levelFile = file});
        SceneManager::Instance()->OpenScene(SceneID::LevelEditor);
        for (int i = 0; i < 20 && !Editor(); ++i) Step();
        Step(2);
    }
};

}  // namespace Orvo::test

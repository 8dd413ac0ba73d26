/*
 * Builds a world that knows both scenes, opens gameplay, presses the button labelled "Editor" and
 * expects play to be gone and the editor open on lv001. The scenes are registered before
 * OpenScene, and frames are stepped after each switch before the singletons are read.
 */
#include <gtest/gtest.h>

#include "EditorSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"

namespace Orvo::test {
namespace {

TEST(OpenFromPlay, TheTuningPanelsEditorButtonLeavesThePlayForTheEditor) {
    ::test::TempFolder dir;
    engine::Engine engine({.dataFolder = dir / "data", .seed = 1});
    WorldTemplates::Register(engine.world);
    GameplaySceneBuilder::Register(engine.world);
    LevelEditorScene::Register(engine.world);
    SceneManager::Instance()->OpenScene(SceneID::Gameplay);
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
    };
    step(10);
    ASSERT_NE(Gameplay::Instance(), nullptr);
    engine::Button* editor = nullptr;
    // Passing true includes inactive objects, so the button is found even while its panel is
    // hidden.
    for (engine::Button* b : engine.world.FindObjectsOfType<engine::Button>(true)) {
        const engine::Text* label = b->Owner().GetComponentInChildren<engine::Text>(true);
        if (label && label->GetText() == "Editor") editor = b;
    }
    ASSERT_NE(editor, nullptr);
    // Emitting the click directly needs no pointer position or visible panel.
    editor->onClick.Emit();
    step(10);
    EXPECT_EQ(Gameplay::Instance(), nullptr);
    ASSERT_NE(LevelEditor::Instance(), nullptr);
    EXPECT_EQ(LevelEditor::Instance()->Edited().name, "lv001");  // the profile's level
}

}  // namespace
}  // namespace Orvo::test

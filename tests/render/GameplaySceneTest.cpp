// The gameplay scene drawn in a window while it is played with injected keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "TempFolder.h"
#include "core/SceneManager.h"
#include "engine/Bitmap.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "level/LevelFile.h"
#include "level/LevelWorld.h"
#include "level/Theme.h"
#include "level/WorldTemplates.h"
#include "render/GlFixture.h"

namespace {

using GameplayScene = GlFixture;

// Plays from inside the frame loop: at every stop it tries the next way (keys are read the frame
// after they are given), and once the tail has grown it takes a screenshot and ends the run.
class Player : public engine::Component {
public:
    std::filesystem::path file;
    // Null while the level is being played; once set, Update sends no more keys and just waits for
    // the file.
    std::unique_ptr<engine::ScreenshotPass> shot;

    void Update() override {
        engine::Engine& engine = engine::Engine::Current();
        const long frame = engine.time.FrameCount();
        if (shot) {
            // Quitting earlier could end the run before the picture is written, and the test loads
            // it soon after Run returns.
            if (shot->Saved()) engine.Quit();
            return;
        }
        Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance();
        if (!gameplay || !gameplay->character) return;
        // Stays true once play has begun, so that a false Playing() further down means play is
        // over rather than not yet started.
        playing = playing || gameplay->Playing();
        if (!playing) return;
        // `next` still names the key pressed last, so this lets it go on the frame after the
        // press; before the first press it releases Left, which was not down.
        engine.input.OnKey(kKeys[next % 4], false);
        Orvo::Character& character = *gameplay->character;
        // Play that ends early also takes the picture, which stops the run before its frame limit
        // and leaves the count check in the test to fail.
        if (character.AnimalCount() >= 3 || !gameplay->Playing()) {
            shot = std::make_unique<engine::ScreenshotPass>(engine, file, frame + 10);
        } else if (character.state() == Orvo::Character::State::Waiting && frame % 20 == 0) {
            // The increment comes first, so the order is Up, Right, Down, Left. The modulo spaces
            // presses at least 20 frames apart, which gives a key time to be read and the leader
            // time to leave Waiting.
            engine.input.OnKey(kKeys[++next % 4], true);
        }
    }

private:
    static constexpr engine::Key kKeys[] = {engine::Key::Left, engine::Key::Up, engine::Key::Right,
                                            engine::Key::Down};
    int next = 0;
    bool playing = false;
};

// Shading scales a colour but keeps its proportions: the pixel's colour direction lies close to
// the road material's.
bool LooksLike(const unsigned char* p, engine::Color road) {
    const engine::Vec3 pixel(p[0], p[1], p[2]);
    // Near black, rounding to whole bytes bends the direction, and pure black has no direction to
    // normalise.
    if (glm::length(pixel) < 40.f) return false;
    return glm::distance(glm::normalize(pixel), glm::normalize(engine::Vec3(road))) < 0.03f;
}

TEST_F(GameplayScene, ShowsTheLevelInItsThemeWithTheLeaderRunningAndItsTailGrowing) {
    const auto file = std::filesystem::temp_directory_path() / "orvo_gameplay_test.png";
    // A picture left by an earlier run must not pass for this one.
    std::filesystem::remove(file);
    test::TempFolder data;
    engine::Engine engine({.dataFolder = data.Path(), .assetsRoot = ORVO_SOURCE_ASSETS, .seed = 1});
    engine::TextureCache textures;
    engine::RenderSystem renderer(engine, textures);
    Orvo::WorldTemplates::Register(engine.world);
    Orvo::GameplaySceneBuilder::Register(engine.world,
                                         Orvo::LevelFile::Load(ORVO_SOURCE_ASSETS "/Levels/lv002.json"));
    Orvo::SceneManager::Instance()->OpenScene(Orvo::SceneID::Gameplay);
    engine::SceneObject& playerObject = engine.world.CreateObject("Player");
    // The player has to outlive the change to the gameplay scene.
    engine.world.DontDestroyOnLoad(playerObject);
    Player& player = playerObject.AddComponent<Player>();
    player.file = file;
    engine.Run(*backend, 1500);
    ASSERT_TRUE(player.shot && player.shot->Saved()) << "the tail did not grow";
    Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance();
    ASSERT_TRUE(gameplay);
    EXPECT_GE(gameplay->character->AnimalCount(), 3);

    const Orvo::Theme* theme = gameplay->world->theme;
    ASSERT_TRUE(theme && !theme->edgeMaterials.empty());
    const engine::Color road = theme->edgeMaterials[0]->color;
    std::string error;
    const auto shot = engine::Bitmap::LoadFile(file, error);
    ASSERT_TRUE(shot) << error;
    const int w = shot->Width(), h = shot->Height();
    std::set<int> colours;
    int roadPixels = 0;
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = shot->Data() + 4 * i;
        // Keeps the top four bits of each channel, so slight differences in shading count once:
        // (255, 128, 16) becomes 0xF81.
        colours.insert(p[0] >> 4 << 8 | p[1] >> 4 << 4 | p[2] >> 4);
        roadPixels += LooksLike(p, road);
    }
    EXPECT_GT(colours.size(), 20u) << "the picture is nearly blank";
    EXPECT_GT(roadPixels, w * h / 100) << "too few pixels of the " << theme->name << " road: " << roadPixels;
}

}  // namespace

/*
 * Checks what a chosen skin puts on the road, first without a level and then within one. The
 * leader templates are instantiated in a bare engine world and their animators driven by hand; the
 * tail is read from a played level. In both, a character's model is its first child, whose name
 * identifies it.
 */
#include <gtest/gtest.h>

#include <set>

#include "LogCapture.h"
#include "PlaySession.h"
#include "data/Profile.h"
#include "data/ShopManager.h"
#include "engine/render/Animator.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/TemplateNames.h"

namespace Orvo::test {
namespace {

// Every shipped skin leads in its own model, and each animation play asks of it finds the nodes
// it moves: an animator that misses one logs a warning.
TEST(SkinLeaders, EveryShippedSkinHasALeaderThatPlaysEveryAnimation) {
    engine::Engine e({.seed = 1});
    LogCapture log;
    GameplayTemplates::Register(e.world);
    const auto& skins = ShopManager::Instance()->CharacterSkins();
    ASSERT_EQ(skins.size(), 18u);
    std::set<std::string> models;
    for (const CharacterSkin& skin : skins) {
        const std::string name = TemplateName::CharacterPrefix + skin.id;
        ASSERT_TRUE(e.world.HasTemplate(name)) << name;
        engine::SceneObject* leader = e.world.Instantiate(e.world.FindTemplate(name));
        ASSERT_NE(leader, nullptr) << name;
        ASSERT_GT(leader->ChildCount(), 0u) << name;
        // A name met twice is stored once, so two skins sharing a model leave the set smaller than
        // 18.
        models.insert(leader->GetChild(0).Name());
        auto* animator = leader->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << name;
        e.Step(1.f / 60.f);
        for (const char* state : {"Run", "Idle3", "Idle2", "Falling"}) {
            animator->Play(state, -1, 0.f);
            e.Step(0.2f);
            EXPECT_EQ(animator->CurrentState(), state) << name;
        }
        // Removed so that it does not go on animating during the next skins' steps.
        e.world.Destroy(*leader);
    }
    EXPECT_EQ(models.size(), skins.size()) << "each skin wears a model of its own";
    // The message is evaluated only on failure, so front() is not reached with an empty list.
    EXPECT_TRUE(log.entries.empty()) << log.entries.front().second;
}

TEST(SkinLeaders, TheTailIsTheSkinsOwnFollowerElseTheThemesAnimal) {
    for (const auto& [skin, follower] : {std::pair{"Duck", "Duckling"}, std::pair{"Fox", "Chick"}}) {
        PlaySession s("loop", [name = skin] { Profile::Instance()->SetCharacterSkinName(name); });
        // Added directly, so the test need not steer the leader to an egg.
        Animal* animal = s.character().AddAnimal();
        ASSERT_NE(animal, nullptr) << skin;
        ASSERT_GT(animal->Owner().ChildCount(), 0u) << skin;
        EXPECT_EQ(animal->Owner().GetChild(0).Name(), follower) << skin;
    }
}

}  // namespace
}  // namespace Orvo::test

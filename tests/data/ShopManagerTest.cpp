/*
 * Checks the skin catalogue read from ShopData.json: looking skins up, what a missing or faulty
 * file leaves behind, and the ids in the default assets. Tests that change the file do so before
 * they call Restart, since the catalogue is loaded anew there. They then ask
 * ShopManager::Instance() for the result and search the text in logged for the reason.
 */
#include "data/ShopManager.h"

#include <gtest/gtest.h>

#include "data/Profile.h"
#include "data/ProfileFixture.h"

namespace Orvo {
namespace {

namespace fs = std::filesystem;
using ShopManagerTest = test::ProfileFixture;

// Keeps the catalogue's order, so comparing the lists also checks which skin comes first, the one
// lookups fall back to.
std::vector<std::string> Ids(const ShopManager& shop) {
    std::vector<std::string> ids;
    for (const CharacterSkin& s : shop.CharacterSkins()) ids.push_back(s.id);
    return ids;
}

TEST_F(ShopManagerTest, LooksUpSkinsByExactIdFallingBackToTheFirst) {
    Restart();
    const ShopManager& shop = *ShopManager::Instance();
    EXPECT_EQ(Ids(shop), (std::vector<std::string>{"hen", "duck", "duckling"}));
    EXPECT_EQ(shop.GetCharacterSkin("duckling")->id, "duckling");
    // "duc" begins both "duck" and "duckling", so a lookup by prefix or substring would return one
    // of those.
    EXPECT_EQ(shop.GetCharacterSkin("duc")->id, "hen") << "lookup is exact, unlike ownership";
    EXPECT_EQ(shop.GetCharacterSkin("")->id, "hen");
    EXPECT_EQ(shop.GetCharacterSkin("duck")->ImageAsset(), "Sprites/duck");
    EXPECT_EQ(shop.GetCharacterSkin("duck")->SilhouetteAsset(), "Sprites/duck_black");
}

TEST_F(ShopManagerTest, AMissingCatalogueIsEmptyAndTheProfileStillLoads) {
    fs::remove(folder / "assets" / "ShopData.json");
    Restart();
    const ShopManager& shop = *ShopManager::Instance();
    EXPECT_TRUE(shop.CharacterSkins().empty());
    // The fallback needs a first skin. Without one the result is null, so callers must be ready
    // for that.
    EXPECT_EQ(shop.GetCharacterSkin("hen"), nullptr);
    EXPECT_TRUE(shop.IsFullUnlock());
    EXPECT_NE(logged.find("Asset 'ShopData' not found"), std::string::npos) << logged;
    const Profile& p = *Profile::Instance();
    EXPECT_EQ(p.CharacterSkin(), nullptr);
    EXPECT_EQ(p.CharacterSkinName(), "");
    // The list holds one empty name and is not itself empty: the selected skin counts as owned
    // even when there is no catalogue to choose from.
    EXPECT_EQ(p.Data().characterSkins, std::vector<std::string>{""});
}

TEST_F(ShopManagerTest, BadEntriesAreLeftOutByName) {
    // The positions in the messages count every entry of the file, kept or not. Entries 0 and 4
    // survive; 1 and 2 lack a string id, 3 repeats one, and 5 and 6 are dropped whole because an
    // optional member has the wrong type.
    test::WriteText(folder / "assets" / "ShopData.json", R"({"characterSkins":[
        {"id":"hen","image":"hen"},{"id":3,"image":"x"},{"image":"x"},{"id":"hen","image":"again"},
        {"id":"fox","image":"fox","model":"fox","follower":"chick"},{"id":"owl","image":"owl","model":7},
        {"id":"elk","image":"elk","follower":[]}]})");
    Restart();
    EXPECT_EQ(Ids(*ShopManager::Instance()), (std::vector<std::string>{"hen", "fox"}));
    EXPECT_EQ(ShopManager::Instance()->GetCharacterSkin("fox")->model, "fox");
    EXPECT_EQ(ShopManager::Instance()->GetCharacterSkin("fox")->follower, "chick");
    EXPECT_EQ(ShopManager::Instance()->GetCharacterSkin("hen")->model, "") << "optional";
    EXPECT_NE(logged.find("characterSkins[5].model is not a string"), std::string::npos) << logged;
    EXPECT_NE(logged.find("characterSkins[6].follower is not a string"), std::string::npos) << logged;
    EXPECT_NE(logged.find("ShopData: characterSkins[1] needs a string \"id\""), std::string::npos) << logged;
    EXPECT_NE(logged.find("characterSkins[2]"), std::string::npos) << logged;
    EXPECT_NE(logged.find("characterSkins[3] repeats the id \"hen\""), std::string::npos) << logged;

    // A bare array is valid JSON but not the expected object, so even its usable entry is ignored.
    test::WriteText(folder / "assets" / "ShopData.json", R"([{"id":"hen"}])");
    Restart();
    EXPECT_TRUE(ShopManager::Instance()->CharacterSkins().empty());
    EXPECT_NE(logged.find("expected an object with a \"characterSkins\" array"), std::string::npos) << logged;

    // 1e999 is too large for a double, so the parser refuses the whole text and the good "hen"
    // entry is lost with it.
    test::WriteText(folder / "assets" / "ShopData.json",
                    R"({"characterSkins":[{"id":"hen","image":"hen","size":1e999}]})");
    Restart();
    EXPECT_TRUE(ShopManager::Instance()->CharacterSkins().empty());
    EXPECT_NE(logged.find("Asset 'ShopData' is not valid JSON"), std::string::npos) << logged;
}

// Ownership is by substring, so a shipped id inside another would be owned without being bought.
TEST(ShippedShopData, StartsWithHenAndNoIdContainsAnother) {
    // No data folder is given and the fixture is not used, so the ids come from the default
    // assets.
    engine::Engine e({.seed = 1});
    const std::vector<std::string> ids = Ids(*ShopManager::Instance());
    ASSERT_EQ(ids.size(), 18u) << "the shop has eighteen slots";
    EXPECT_EQ(ids.front(), "Hen");
    // Runs through each pair in both orders, because find only tells whether a contains b. The a
    // == b part lets an id meet itself.
    for (const std::string& a : ids) {
        for (const std::string& b : ids)
            EXPECT_TRUE(a == b || a.find(b) == std::string::npos) << a << " / " << b;
    }
}

}  // namespace
}  // namespace Orvo

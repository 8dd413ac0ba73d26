/*
 * Exercises the store that writes level files and the CSV list naming them, and checks the results
 * by reading them back through LevelFile and AssetManager. Each test works in a TempFolder of its
 * own. The early tests cover saving, names and the list; the middle ones cover which folder a
 * store uses and how the catalogue merges it with the assets. The last ones run two stores against
 * one list and move files about. Most levels come from TwoNodes, whose x value tells which file
 * was read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "TempFolder.h"
#include "engine/AssetLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/AssetManager.h"
#include "level/LevelFile.h"
#include "level/LevelStore.h"

namespace Orvo {
namespace {

namespace fs = std::filesystem;

// The x of the second node serves as a marker: a test writes different values to different files
// and sees from the one it reads back which file was used. It must not be 0, because the reader
// refuses an edge of zero length.
LevelData TwoNodes(float x) {
    LevelData d;
    d.nodes = {{{0.f, 0.f}}, {{x, 0.f}}};
    d.edges = {{0, 1, 0.f, 2}};
    return d;
}

// Binary mode keeps "\r\n" and a missing final line end exactly as given, which the list tests
// rely on.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(LevelStore, SavesWholeLevelsTheGameReadsBackAndLeavesNoTemporaryFile) {
    test::TempFolder dir;
    const LevelStore store(dir / "Levels", dir / "Levels" / "LevelList.csv");
    store.Save("lv007", TwoNodes(4.f));
    store.Save("lv007", TwoNodes(6.f));  // replaced whole
    const LevelData back = LevelFile::Load(dir / "Levels" / "lv007.json");
    ASSERT_EQ(back.nodes.size(), 2u);
    EXPECT_EQ(back.nodes[1].position.x, 6.f);
    EXPECT_EQ(back.edges[0].eggCount, 2);
    size_t files = 0;
    // The bool adds 1 for each regular file. A total of 1 means that saving twice left just
    // lv007.json: no temporary file, and no list either, although its path is in this same folder.
    for (const auto& entry : fs::directory_iterator(dir / "Levels")) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u);
}

TEST(LevelStore, RefusesNamesThatWouldLeaveTheFolder) {
    test::TempFolder dir;
    const LevelStore store(dir / "Levels", dir / "list.csv");
    // Separators and dot names could lead out of the folder, while a comma, quote or line break
    // would upset the rows of the CSV list. The same rule therefore guards both Save and
    // AppendToList.
    for (const char* name : {"", ".", "..", "../lv001", "/tmp/lv001", "a/b", "a\\b", "a,b", "a\"b", "a\nb"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LevelStore::IsLevelName(name));
        EXPECT_THROW(store.Save(name, TwoNodes(4.f)), LevelStoreError);
        EXPECT_THROW(store.AppendToList(name), LevelStoreError);
    }
    // From the Levels folder, "../lv001" would have landed here.
    EXPECT_FALSE(fs::exists(dir / "lv001.json"));
    EXPECT_FALSE(fs::exists(dir / "list.csv"));
    EXPECT_TRUE(LevelStore::IsLevelName("lv001"));
    EXPECT_TRUE(LevelStore::IsLevelName("my level.v2"));
}

TEST(LevelStore, AddsNamesToTheLevelColumnOfTheList) {
    test::TempFolder dir;
    const LevelStore fresh(dir / "a", dir / "a" / "LevelList.csv");
    // Neither the folder nor the list exists yet, so appending has to create both and write the
    // header first.
    fresh.AppendToList("lv007");
    EXPECT_EQ(test::ReadText(dir / "a" / "LevelList.csv"), "Level\nlv007\n");

    // The last row has no line end, so the new name must start a row of its own instead of running
    // on from lv001. It also has to go into the second cell, as Id comes first.
    Write(dir / "b" / "LevelList.csv", "Id,Level\r\n1,lv001");
    const LevelStore listed(dir / "b", dir / "b" / "LevelList.csv");
    listed.AppendToList("lv002");
    EXPECT_EQ(AssetManager::ParseLevelList(test::ReadText(dir / "b" / "LevelList.csv")),
              (std::vector<std::string>{"lv001", "lv002"}));
}

TEST(LevelStore, ASourceCheckoutKeepsLevelsInItsAssetsAnInstallInItsDataFolder) {
    test::TempFolder dir;
    // The tree gets a CMakeLists.txt and a src folder beside its assets; the installed folder has
    // neither, and that is what tells the two apart. The list's place differs as well: beside the
    // Levels folder in a checkout, inside it in an install.
    Write(dir / "tree" / "CMakeLists.txt", "");
    fs::create_directories(dir / "tree" / "src");
    fs::create_directories(dir / "tree" / "assets");
    fs::create_directories(dir / "installed" / "assets");

    const LevelStore checkout = LevelStore::ForInstall(dir / "tree" / "assets", dir / "data");
    EXPECT_EQ(checkout.Folder(), dir / "tree" / "assets" / "Levels");
    EXPECT_EQ(checkout.List(), dir / "tree" / "assets" / "LevelList.csv");
    const LevelStore install = LevelStore::ForInstall(dir / "installed" / "assets", dir / "data");
    EXPECT_EQ(install.Folder(), dir / "data" / "Levels");
    EXPECT_EQ(install.List(), dir / "data" / "Levels" / "LevelList.csv");
    // An install has nowhere to write without a data folder, so an empty path is refused at once.
    EXPECT_THROW(LevelStore::ForInstall(dir / "installed" / "assets", {}), LevelStoreError);
}

TEST(LevelStore, TheCatalogueReadsTheDesignersLevelsFirstAndListsTheirNewOnesLast) {
    test::TempFolder dir;
    Write(dir / "assets" / "LevelList.csv", "Level\nlv001\n");
    Write(dir / "assets" / "Levels" / "lv001.json", LevelFile::ToJson(TwoNodes(4.f)).dump());
    const LevelStore store = LevelStore::ForInstall(dir / "assets", dir / "data");
    // lv001 now exists in the assets with x = 4 and in the data folder with x = 8. The catalogue
    // must play the 8 while keeping lv001 at its listed place, and put lv002, which the assets do
    // not list, at the end.
    store.Save("lv001", TwoNodes(8.f));
    store.Save("lv002", TwoNodes(5.f));
    store.AppendToList("lv002");

    engine::AssetLoader assets(dir / "assets");
    AssetManager catalogue(assets, LevelStore::DesignerFolder(dir / "data"));
    EXPECT_EQ(catalogue.LevelList(), (std::vector<std::string>{"lv001", "lv002"}));
    EXPECT_EQ(catalogue.GetLevelData(0)->nodes[1].position.x, 8.f);
    EXPECT_EQ(catalogue.GetLevelData(1)->nodes[1].position.x, 5.f);
    // A level saved again is read again: what the editor stored is what plays.
    store.Save("lv002", TwoNodes(9.f));
    EXPECT_EQ(catalogue.GetLevelData(1)->nodes[1].position.x, 9.f);
}

// What the editor saves is what plays: the game's catalogue reads the store the editor writes.
TEST(LevelStore, TheGamesCataloguePlaysTheLevelsOfItsInstallsStore) {
    struct Case {
        const char* install;
        bool checkout;
        float played;  // the second node's x of lv001 as the catalogue reads it
        size_t listed;
    };
    // The data folder gets the same edits in both cases. The install plays them, so x is 8 and two
    // levels are listed; the checkout ignores them and keeps its own x = 4 and single level.
    for (const Case c : {Case{"installed", false, 8.f, 2}, Case{"tree", true, 4.f, 1}}) {
        SCOPED_TRACE(c.install);
        test::TempFolder dir;
        const fs::path root = dir / c.install / "assets";
        if (c.checkout) {
            Write(dir / c.install / "CMakeLists.txt", "");
            fs::create_directories(dir / c.install / "src");
        }
        Write(root / "LevelList.csv", "Level\nlv001\n");
        Write(root / "Levels" / "lv001.json", LevelFile::ToJson(TwoNodes(4.f)).dump());
        // An installed game's own edits in the data folder.
        const LevelStore installed(LevelStore::DesignerFolder(dir / "data"),
                                   LevelStore::DesignerFolder(dir / "data") / "LevelList.csv");
        installed.Save("lv001", TwoNodes(8.f));
        installed.Save("lv002", TwoNodes(5.f));
        installed.AppendToList("lv002");

        // The catalogue below is made without arguments, so the engine that knows the folders has
        // to exist first.
        engine::Engine engine({.dataFolder = dir / "data", .assetsRoot = root, .seed = 1});
        AssetManager catalogue;
        EXPECT_EQ(catalogue.GetLevelData(0)->nodes[1].position.x, c.played);
        EXPECT_EQ(catalogue.LevelList().size(), c.listed);
    }
}

// A file over the bounds in the data folder would stop the game at every start if it were built.
TEST(LevelStore, ADesignersLevelOverTheBoundsIsRefusedNamingTheFile) {
    test::TempFolder dir;
    Write(dir / "assets" / "LevelList.csv", "Level\nlv001\n");
    Write(dir / "assets" / "Levels" / "lv001.json", LevelFile::ToJson(TwoNodes(4.f)).dump());
    const fs::path designed = LevelStore::DesignerFolder(dir / "data") / "lv001.json";
    std::string huge = R"({"nodes": [{"position": {"x": 0, "y": 0}}], "edges": [], "decorations": [)";
    // An entry is 47 characters long, so 250,000 of them come to 11,750,000 bytes, well over the
    // bound of 8,388,608.
    for (int i = 0; i < 250'000; ++i) huge += R"({"type": 1, "position": {"x": 2.5, "y": 2.5}}, )";
    Write(designed,
          huge + R"({"type": 1, "position": {"x": 2.5, "y": 2.5}}], "startNode": 0, "startEdge": 0})");

    engine::AssetLoader assets(dir / "assets");
    AssetManager catalogue(assets, LevelStore::DesignerFolder(dir / "data"));
    std::string errors;
    const auto previous = engine::Log::SetSink([&](engine::LogLevel, const std::string& m) { errors += m; });
    // The assets hold a good lv001, but it is not used as a fallback: a refused designer's level
    // gives no level.
    EXPECT_FALSE(catalogue.GetLevelData(0));
    engine::Log::SetSink(previous);
    // The sink joins all messages into one string, so equality also shows that nothing else was
    // logged.
    EXPECT_EQ(errors, designed.string() + ": is larger than the 8388608 bytes a level file may have");
}

// Whatever level the editor may read, it can save and read again.
TEST(LevelStore, TheLargestLevelTheBoundsAllowIsWrittenWithinThem) {
    test::TempFolder dir;
    const float longest = -1.2345679e-05f;  // as many digits as a float is written with
    LevelData data;
    data.nodes.assign(LevelFile::kMostNodes, NodeData{{longest, longest}});
    // The nodes share one position until the last is moved here. The edges join nodes 4998 and
    // 4999, and without the move they would have zero length and be refused.
    data.nodes.back().position.x = 1.f;
    data.edges.assign(LevelFile::kMostRoads, EdgeData{4998, 4999, longest, 0});
    // The total and not the single edge is the limit: 10000 / 1000 = 10 edges carry the full
    // number of eggs, and the others stay at 0.
    for (int32_t i = 0; i < LevelFile::kMostEggs / LevelFile::kMostEggsOnAnEdge; ++i) {
        data.edges[i].eggCount = LevelFile::kMostEggsOnAnEdge;
    }
    data.fields.assign(LevelFile::kMostFields, FieldData{});
    for (FieldData& f : data.fields) {
        // The y value counts up so that no two points of a field are equal, which the reader would
        // refuse.
        for (size_t i = 0; i < LevelFile::kMostFieldPoints; ++i) f.points.push_back({longest, float(i)});
        f.radius.assign(LevelFile::kMostFieldPoints, longest);
    }
    for (size_t i = 0; i < LevelFile::kMostRiverPoints; ++i) {
        // Stepping y by one keeps neighbouring points different, and starting at the lowest
        // coordinate keeps the minus sign and with it the longer text.
        data.riverPoints.push_back({-LevelFile::kMostCoordinate, -LevelFile::kMostCoordinate + int32_t(i)});
    }
    data.decorations.assign(LevelFile::kMostDecorations, DecorationData{INT32_MIN, {longest, longest}});
    // INT32_MIN takes eleven characters, the longest an int32_t can be.
    data.startNode = data.startEdge = data.theme = INT32_MIN;
    LevelStore::Write(dir / "largest.json", data);
    EXPECT_EQ(LevelFile::ToJson(LevelFile::Load(dir / "largest.json")), LevelFile::ToJson(data));
}

}  // namespace
}  // namespace Orvo

namespace Orvo {
namespace {

TEST(LevelStore, TheListIsChangedUnderItsFoldersLockSoThatTwoEditorsKeepBothChanges) {
    test::TempFolder dir;
    Write(dir / "LevelList.csv", "Id,Level,Note\n1,lv001,\"a, b\"\n2,lv002,\n3,lv003,x\n");
    // The two stores have just the paths in common, like two separate editors, so one cannot see
    // the other's changes except through the file.
    const LevelStore one(dir / "Levels", dir / "LevelList.csv"), two(dir / "Levels", dir / "LevelList.csv");
    // Each reads afresh under the lock: what the other wrote in between is kept.
    auto add = [](const LevelStore& store, const std::string& prefix) {
        for (int i = 0; i < 20; ++i) store.AppendToList(prefix + std::to_string(i));
    };
    // std::thread copies its arguments, so cref is needed to hand over the store itself.
    std::thread first(add, std::cref(one), "a");
    std::thread second(add, std::cref(two), "b");
    first.join();
    second.join();
    // 3 rows from the start plus 20 from each thread. A lost update would leave fewer.
    EXPECT_EQ(one.ListedNames().size(), 43u);

    // The callback edits the list of names in place. Cutting it to 3 drops the forty appended
    // names, and the swap and rename leave lv003, lv002b, lv001. The rows are then matched by
    // name, so lv002b counts as new and gets empty cells beside it.
    one.ChangeList([](std::vector<std::string>& names) {
        names.resize(3);
        std::swap(names[0], names[2]);
        names[1] = "lv002b";
    });
    // A row keeps its other cells while its name stays.
    EXPECT_EQ(test::ReadText(dir / "LevelList.csv"), "Id,Level,Note\n3,lv003,x\n,lv002b\n1,lv001,\"a, b\"\n");
    // The names are checked after the callback has run and before the list is replaced, so a bad
    // one leaves the file as it was.
    EXPECT_THROW(one.ChangeList([](std::vector<std::string>& names) { names.push_back("a/b"); }),
                 LevelStoreError);
    EXPECT_EQ(one.ListedNames(), (std::vector<std::string>{"lv003", "lv002b", "lv001"}));
}

TEST(LevelStore, RenamesAndTrashesLevelFilesWithoutWritingOverAny) {
    test::TempFolder dir;
    const LevelStore store(dir / "Levels", dir / "LevelList.csv");
    store.Save("lv001", TwoNodes(4.f));
    store.Save("lv002", TwoNodes(5.f));
    // The target name is taken, so the move is refused; a plain file rename could replace lv002
    // silently.
    EXPECT_THROW(store.Rename("lv001", "lv002"), LevelStoreError);
    store.Rename("lv001", "first");
    EXPECT_EQ(LevelFile::Load(dir / "Levels" / "first.json").nodes[1].position.x, 4.f);
    EXPECT_EQ(store.Trash("first"), dir / "LevelTrash" / "first.json");
    store.Save("first", TwoNodes(6.f));
    // The name is free again after the first move, but the trash already holds a first.json. The
    // second file gets "-2", and the earlier one keeps its x = 4, as checked below.
    EXPECT_EQ(store.Trash("first"), dir / "LevelTrash" / "first-2.json");
    EXPECT_FALSE(fs::exists(dir / "Levels" / "first.json"));
    EXPECT_EQ(LevelFile::Load(dir / "LevelTrash" / "first.json").nodes[1].position.x, 4.f);
    EXPECT_THROW(store.Trash("gone"), LevelStoreError);
}

}  // namespace
}  // namespace Orvo

/*
 * Works the level editor with simulated mouse, keys and wheel and checks three things: the level
 * it holds, the files it writes and what its panels show. Each editor test opens a session on a
 * temporary copy of one level, or on a small catalogue written by a callback, so the source files
 * stay untouched. Input is queued first and takes effect when a frame is stepped, which is why
 * presses, moves and checks are separated by steps. Results are compared as JSON, the editor's own
 * dump against a file passed through the level reader and writer. The last test needs no session
 * and checks the naming and numbering of new levels directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "EditorSession.h"
#include "editor/EditedLevel.h"
#include "editor/LevelList.h"
#include "editor/RecoveryCopies.h"
#include "editor/RoadEditMode.h"
#include "editor/UIListWrapper.h"
#include "level/AssetManager.h"
#include "level/LevelFile.h"

namespace Orvo::test {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

// Reading the file and writing it out again gives the same form as the editor's dump, so
// formatting and key order in the file on disk cannot make a comparison fail.
nlohmann::json FileJson(const fs::path& file) {
    return LevelFile::ToJson(LevelFile::Load(file));
}

TEST(LevelEditor, OpensEveryShippedLevelIntoTheModesAndGivesItBackWhole) {
    for (const char* name : {"lv001", "lv002", "lv003", "lv004", "lv005", "lv006"}) {
        SCOPED_TRACE(name);
        // A session per level: each has its own folder and engine, so nothing carries over from
        // one level to the next.
        EditorSession session(ShippedLevel(name));
        EXPECT_EQ(session.Data(), FileJson(ShippedLevel(name)));
        EXPECT_FALSE(session.editor().Modified());
    }
}

TEST(LevelEditor, GridsHalfAwayFromZero) {
    // The halves tell this rounding from the others: 2.5 must give 3, where rounding to even gives
    // 2, and -2.5 must give -3, where adding a half and flooring gives -2.
    const std::pair<float, int> cases[] = {{2.49f, 2}, {2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.f, 0}};
    for (auto [v, g] : cases) EXPECT_EQ(LevelEditor::Grid({v, v}), engine::Vec2i(g, g)) << v;
}

TEST(LevelEditor, DragsPanAndTheWheelZoomsWithinItsBounds) {
    EditorSession session(TestLevel("cross"));
    session.Mode(3);  // decorations: a drag on empty ground pans
    engine::Camera& camera = *session.editor().Camera();
    // The size is fixed because the pan distance depends on it: at 5, a drag of 100 pixels to the
    // right must move the camera 1 unit to the left, so the ground follows the cursor.
    camera.orthographicSize = 5.f;
    // A raw pixel position, unlike the session's helpers, which take level points; the expected
    // shift is worked out from pixels.
    const Vec2 start(100.f, 300.f);
    const engine::Vec3 before = camera.Owner().Position();
    session.engine.input.OnMouseMove(start);
    session.engine.input.OnMouseButton(engine::MouseButton::Left, true);
    session.Step();
    session.engine.input.OnMouseMove(start + Vec2(100.f, 0.f));
    session.Step();
    session.Release();
    EXPECT_NEAR(camera.Owner().Position().x - before.x, -1.f, 1e-4f);
    EXPECT_NEAR(camera.Owner().Position().z, before.z, 1e-4f);
    // A missing key reads as null here because Data() returns a fresh JSON value that may be
    // indexed freely.
    EXPECT_TRUE(session.Data()["decorations"].is_null());  // nothing made
    // Both amounts overshoot on purpose: the size must stop exactly at the bound, the smallest for
    // scrolling up and the largest for scrolling down.
    for (float wheel : {100.f, -100.f}) {
        session.engine.input.OnScroll({0.f, wheel});
        session.Step();
        EXPECT_EQ(camera.orthographicSize, wheel > 0 ? LevelEditor::kMinSize : LevelEditor::kMaxSize);
    }
}

TEST(LevelEditor, SavesBackToTheFileAtomicallyOnlyWhenChanged) {
    EditorSession session(TestLevel("cross"));
    const fs::file_time_type untouched = fs::last_write_time(session.file);
    // Nothing has been edited yet, so this save must not write; the unchanged modification time
    // shows it.
    session.Key(engine::Key::S, engine::Key::LeftControl);
    EXPECT_EQ(fs::last_write_time(session.file), untouched);

    session.Click({2.f, 3.f});  // a new node
    EXPECT_TRUE(session.editor().Modified());
    session.Key(engine::Key::S, engine::Key::LeftControl);
    EXPECT_FALSE(session.editor().Modified());
    // The lone node is dropped as the level is stored; the rest is as it was.
    EXPECT_EQ(FileJson(session.file), FileJson(TestLevel("cross")));
    // The two sides must agree for each entry: the edited file is the one .json in the folder, so
    // a save may leave no second .json beside it.
    for (const auto& entry : fs::directory_iterator(session.dir.Path())) {
        EXPECT_EQ(entry.path().extension() == ".json", entry.path() == session.file) << entry.path();
    }
}

TEST(LevelEditor, ClosingOrQuittingSavesTheWholeLevel) {
    const LevelData shipped = LevelFile::Load(ShippedLevel("lv003"));
    for (bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit" : "closed");
        EditorSession session(ShippedLevel("lv003"));
        session.Mode(3);
        session.Click({-6.f, -6.f});  // a tree
        session.Mode(1);
        session.Click({12.f, -2.f});  // a new river
        session.Click({12.f, 6.f});
        if (quit) {
            // No frame is stepped after the broadcast, so the save has to be finished by the time
            // it returns.
            session.engine.world.BroadcastApplicationQuit();
        } else {
            SceneManager::Instance()->CloseScene(SceneID::LevelEditor);
            session.Step(5);
            EXPECT_EQ(LevelEditor::Instance(), nullptr);
        }
        // Read while the session is still alive, so the save cannot be the work of its destructor.
        const LevelData saved = LevelFile::Load(session.file);
        EXPECT_EQ(saved.decorations.size(), shipped.decorations.size() + 1);
        EXPECT_EQ(saved.riverPoints, (std::vector<engine::Vec2i>{{12, -2}, {12, 6}}));
        EXPECT_EQ(saved.edges.size(), shipped.edges.size());
        EXPECT_EQ(saved.fields.size(), shipped.fields.size());
    }
}

TEST(LevelEditor, AFileThatCannotBeReadIsShownAndNeverOverwritten) {
    // The JSON breaks off inside the edges array, so parsing fails. The same text is compared at
    // the end to prove the file was left byte for byte as it was.
    EditorSession session(EditorSession::FileText{"broken.json", R"({"nodes": [], "edges": [)"});
    EXPECT_NE(session.editor().problemLine->GetText().find("broken.json"), std::string::npos)
        << session.editor().problemLine->GetText();
    // On a readable level these gestures make two nodes and a road; here they make sure that Save
    // is refused even after the user has tried to draw.
    session.Click({0.f, 0.f});
    session.Click({3.f, 0.f});
    session.Drag({0.f, 0.f}, {3.f, 0.f});
    EXPECT_FALSE(session.editor().Save());
    EXPECT_EQ(::test::ReadText(session.file), R"({"nodes": [], "edges": [)");
    EXPECT_NE(session.editor().problemLine->GetText().find("Not saved"), std::string::npos);
}

TEST(LevelEditor, UndoesAndRedoesEveryEdit) {
    EditorSession session(TestLevel("cross"));
    const RoadEditMode& road = *session.editor().GetRoadEditMode();
    const nlohmann::json opened = FileJson(session.file);
    // Three edits, each one undo step: a node, a second node and the road dragged between them.
    // The cross goes from 5 nodes and 4 roads to 7 nodes and 5 roads.
    session.Click({2.f, 3.f});
    session.Click({2.f, 6.f});
    session.Drag({2.f, 3.f}, {2.f, 6.f});
    EXPECT_EQ(road.Edges().size(), 5u);
    session.Key(engine::Key::Z, engine::Key::LeftControl);
    EXPECT_EQ(road.Edges().size(), 4u);
    EXPECT_EQ(road.Nodes().size(), 7u);
    session.Key(engine::Key::Z, engine::Key::LeftControl);
    session.Key(engine::Key::Z, engine::Key::LeftControl);
    session.Key(engine::Key::Z, engine::Key::LeftControl);  // nothing further back
    EXPECT_EQ(road.Nodes().size(), 5u);
    // The surplus undo above must not have counted: three redos have to be enough to bring the
    // road back.
    session.Key(engine::Key::Y, engine::Key::LeftControl);
    session.Key(engine::Key::Y, engine::Key::LeftControl);
    session.Key(engine::Key::Y, engine::Key::LeftControl);
    EXPECT_EQ(road.Edges().size(), 5u);
    EXPECT_TRUE(session.editor().Modified());
    session.Key(engine::Key::Z, engine::Key::LeftControl);
    session.Key(engine::Key::Z, engine::Key::LeftControl);
    session.Key(engine::Key::Z, engine::Key::LeftControl);
    EXPECT_EQ(session.Data(), opened);
}

// Passed to the session as its catalogue writer. The session calls it before the editor scene
// opens, so the list and both levels are on disk by then; lv001 is the cross and lv002 the loop.
void TwoLevels(const fs::path& assets) {
    fs::create_directories(assets / "Levels");
    std::ofstream(assets / "LevelList.csv") << "Level\nlv001\nlv002\n";
    fs::copy_file(TestLevel("cross"), assets / "Levels" / "lv001.json");
    fs::copy_file(TestLevel("loop"), assets / "Levels" / "lv002.json");
}

TEST(LevelEditor, OpensTheProfilesLevelAndARowPastTheEndMakesANewLevelNamedLikeTheOthers) {
    EditorSession session(TwoLevels);
    const fs::path assets = session.dir / "assets";
    EXPECT_EQ(session.editor().Edited().name, "lv001");
    // Any row past the end means the one after the last: with two levels, 50 becomes level 3.
    session.editor().Load(50);
    EXPECT_EQ(session.editor().problemLine->GetText(), "");
    EXPECT_EQ(session.editor().LevelNumber(), 3);
    EXPECT_EQ(session.editor().Edited().name, "lv003");
    EXPECT_TRUE(session.Data()["nodes"].empty());
    EXPECT_FALSE(fs::exists(session.dir / "data" / "Levels" / "lv003.json"));  // nothing to store yet

    session.Click({0.f, 0.f});
    session.Click({4.f, 0.f});
    session.Drag({0.f, 0.f}, {4.f, 0.f});
    session.editor().Load(1);  // saves the new level, then opens the first
    const fs::path stored = session.dir / "data" / "Levels" / "lv003.json";
    ASSERT_TRUE(fs::exists(stored));
    EXPECT_EQ(LevelFile::Load(stored).edges.size(), 1u);
    // The data folder's list holds just the added name. The shipped names come from the assets,
    // and the asset manager presents the two lists as one.
    EXPECT_EQ(::test::ReadText(session.dir / "data" / "Levels" / "LevelList.csv"), "Level\nlv003\n");
    EXPECT_EQ(AssetManager::Instance()->LevelList(), (std::vector<std::string>{"lv001", "lv002", "lv003"}));
    EXPECT_EQ(::test::ReadText(assets / "LevelList.csv"), "Level\nlv001\nlv002\n");  // shipped list untouched
}

TEST(LevelEditor, TheLevelListOpensTheClickedRowsLevelAndClosesOnAPressOutside) {
    EditorSession session(TwoLevels);
    LevelEditor& editor = session.editor();
    editor.ToggleLevelList();
    session.Step(2);
    engine::SceneObject& list = *editor.levelList.Get();
    std::map<int, LevelItem*> rows;
    // Keyed by the row's own index, which starts at 1, so the order of the children does not
    // matter.
    for (LevelItem* row : list.GetComponentsInChildren<LevelItem>()) rows[row->Index()] = row;
    // Checked with count before use, since indexing the map with a missing number would insert a
    // null row that the next lines dereference.
    ASSERT_TRUE(rows.count(1) && rows.count(2));
    EXPECT_EQ(rows[1]->text->GetText(), "1. lv001  (editing)");
    EXPECT_EQ(rows[2]->text->GetText(), "2. lv002");
    ASSERT_TRUE(rows.count(3));
    EXPECT_EQ(rows[3]->text->GetText(), "New level");  // one row past the end, and no more
    EXPECT_FALSE(rows.count(4));

    const engine::UiRect inside = rows[2]->Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    const Vec2 middle = (inside.min + inside.max) * 0.5f;
    // The pointer gets a frame over the row before the press. The row acts on the release, so the
    // list must still be open in between.
    session.engine.input.OnMouseMove(middle);
    session.Step();
    session.engine.input.OnMouseButton(engine::MouseButton::Left, true);
    session.Step();
    EXPECT_TRUE(list.ActiveSelf());  // a press inside keeps it open
    session.Release();
    EXPECT_EQ(editor.Edited().name, "lv002");  // the row's click opened its level, and closed the list
    EXPECT_FALSE(list.ActiveSelf());

    editor.ToggleLevelList();
    session.Step();
    session.engine.input.OnMouseMove({5.f, 400.f});
    session.Step();
    session.engine.input.OnMouseButton(engine::MouseButton::Left, true);
    // The list has to close on the press itself, so the check comes before the release.
    session.Step();
    EXPECT_FALSE(list.ActiveSelf());
    session.Release();
}

TEST(LevelEditor, ThePressThatClosesTheListDoesNothingElseAndTheWheelScrollsIt) {
    EditorSession session([](const fs::path& assets) {
        fs::create_directories(assets / "Levels");
        std::string list = "Level\n";
        // Thirty levels make the list longer than its window, which the scrolling below needs.
        // Numbers are padded to three digits: 9 gives lv009 and 10 gives lv010.
        for (int i = 1; i <= 30; ++i) {
            const std::string name = "lv" + std::string(i < 10 ? "00" : "0") + std::to_string(i);
            fs::copy_file(TestLevel("cross"), assets / "Levels" / (name + ".json"));
            list += name + "\n";
        }
        std::ofstream(assets / "LevelList.csv") << list;
    });
    LevelEditor& editor = session.editor();
    // In decoration mode a click on the ground leaves something that can be counted, so a click
    // that slips through the closing list would show.
    session.Mode(3);
    editor.ToggleLevelList();
    session.Step(2);
    UIListWrapper& rows = *editor.levelList->GetComponent<LevelList>()->wrapList.Get();
    EXPECT_EQ(rows.ItemCount(), 31);  // the levels and one new level
    const engine::UiRect inside = editor.levelList->GetComponent<engine::RectTransform>()->ScreenRect();
    session.engine.input.OnMouseMove((inside.min + inside.max) * 0.5f);
    session.Step();
    const float size = editor.Camera()->orthographicSize;
    for (int i = 0; i < 3; ++i) {
        session.engine.input.OnScroll({0.f, -2.f});
        session.Step();
    }
    EXPECT_GE(rows.FirstVisible(), 5);
    EXPECT_EQ(editor.Camera()->orthographicSize, size);  // the wheel over the list does not zoom

    // Halfway between the left edge of the screen and the list, at the height of the list's
    // middle.
    const Vec2 outside(inside.min.x / 2.f,
                       (inside.min.y + inside.max.y) / 2.f);  // where a decoration would go
    // The same click twice. After the first the decorations are still absent from the dump, and
    // the size of a null JSON value is 0.
    for (size_t made : {0u, 1u}) {  // the first click closes the list, the second places one
        session.engine.input.OnMouseMove(outside);
        session.engine.input.OnMouseButton(engine::MouseButton::Left, true);
        session.Step();
        session.Release();
        EXPECT_FALSE(editor.levelList->ActiveSelf());
        EXPECT_EQ(session.Data()["decorations"].size(), made);
    }
}

TEST(LevelEditor, DiscardReopensTheStoredLevelAsAnEditAndALevelThatCannotBeSavedIsKeptWhenLeft) {
    EditorSession session(TwoLevels);
    LevelEditor& editor = session.editor();
    const nlohmann::json stored = session.Data();
    session.Click({2.f, 3.f});
    const nlohmann::json drawn = session.Data();
    session.Key(engine::Key::D, engine::Key::RightControl);  // duplicates a selection: there is none
    EXPECT_EQ(session.Data(), drawn);
    // Discarding is itself an undo step, so it can be undone and redone. The modified flag follows
    // the content compared with the stored level and not the number of steps: it is clear here,
    // set after the undo and clear again after the redo.
    editor.Discard();
    session.Step();
    EXPECT_EQ(session.Data(), stored);
    EXPECT_FALSE(editor.Modified());
    session.Key(engine::Key::Z, engine::Key::LeftControl);  // the discarded work comes back
    EXPECT_EQ(session.Data(), drawn);
    EXPECT_TRUE(editor.Modified());
    session.Key(engine::Key::Y, engine::Key::LeftControl);
    EXPECT_EQ(session.Data(), stored);
    EXPECT_FALSE(editor.Modified());

    // Selects the crossing at (0, 0), which all four roads of the cross meet; the four outer nodes
    // stay behind without a road.
    session.Click({0.f, 0.f});
    session.Key(engine::Key::Delete);  // every road goes with the crossing: no level to store
    editor.Load(2);
    EXPECT_EQ(editor.Edited().name, "lv002");  // not trapped in the level that cannot be saved
    const std::vector<fs::path> copies = RecoveryCopies(session.dir / "data").Of("lv001");
    ASSERT_EQ(copies.size(), 1u);
    const fs::path kept = copies[0];
    EXPECT_EQ(::test::ReadText(session.dir / "assets" / "Levels" / "lv001.json"),
              ::test::ReadText(TestLevel("cross")));
    // Five nodes less the crossing leave four. The copy keeps these roadless nodes, which an
    // ordinary save would drop, and is read as plain JSON instead of through the level reader.
    EXPECT_EQ(nlohmann::json::parse(::test::ReadText(kept))["nodes"].size(), 4u);
    // The message must outlast the opening of lv002, as it is how the user learns where the work
    // was kept.
    EXPECT_NE(editor.problemLine->GetText().find(kept.string()), std::string::npos)
        << editor.problemLine->GetText();
}

TEST(LevelEditor, TheListOpensAtTheEditedLevelAndFiltersAsYouType) {
    EditorSession session([](const fs::path& assets) {
        fs::create_directories(assets / "Levels");
        // The stream is flushed and closed as the callback returns, which is before the editor
        // opens and reads the list.
        std::ofstream list(assets / "LevelList.csv");
        list << "Level\n";
        for (int i = 1; i <= 40; ++i) {
            const std::string name = "lv" + std::string(i < 10 ? "00" : "0") + std::to_string(i);
            list << name << "\n";
            fs::copy_file(TestLevel("cross"), assets / "Levels" / (name + ".json"));
        }
    });
    LevelEditor& editor = session.editor();
    editor.Load(30);
    editor.ToggleLevelList();
    session.Step(2);
    LevelList& list = *editor.levelList->GetComponent<LevelList>();
    const UIListWrapper& rows = *list.wrapList.Get();
    // Level 30 is row 29 counted from zero, so it must lie between the first and last visible
    // rows. A first row above zero shows that the list really scrolled.
    EXPECT_GT(rows.FirstVisible(), 0);
    EXPECT_LE(rows.FirstVisible(), 29);
    EXPECT_GE(rows.LastVisible(), 29);

    // Upper case on purpose: the filter must match lv030 to lv039 regardless of case.
    list.SetFilter("LV03");
    session.Step();
    EXPECT_EQ(rows.ItemCount(), 11);  // lv030 to lv039, and the new level's row
    std::map<int, std::string> shown;
    for (LevelItem* row : editor.levelList->GetComponentsInChildren<LevelItem>())
        shown[row->Index()] = row->text->GetText();
    // Filtered rows keep their catalogue numbers, so the first one shown is 30 and not 1; the
    // highest possible is 41, the new level after the 40 listed.
    EXPECT_EQ(shown.begin()->second, "30. lv030  (editing)");
    EXPECT_LE(shown.rbegin()->first, 41);
}

TEST(LevelEditor, TheWheelZoomsAboutTheCursorAndFFramesTheLevel) {
    EditorSession session(TestLevel("cross"));
    session.Mode(3);
    LevelEditor& editor = session.editor();
    engine::Camera& camera = *editor.Camera();
    // The view as the level opened, which F has to bring back in both position and size.
    const engine::Vec3 framed = camera.Owner().Position();
    const float size = camera.orthographicSize;
    session.MoveTo({4.f, -6.f});
    session.engine.input.OnScroll({0.f, 2.f});
    session.Step();
    EXPECT_EQ(camera.orthographicSize, size - 2.f);
    // The pointer has not moved since the scroll, so this finds the same level point only if the
    // camera shifted along with the zoom.
    const Vec2 under = editor.GetMousePosition();
    EXPECT_NEAR(under.x, 4.f, 1e-3f);  // the point under the cursor stays there
    EXPECT_NEAR(under.y, -6.f, 1e-3f);
    session.Key(engine::Key::F);
    EXPECT_NEAR(glm::distance(camera.Owner().Position(), framed), 0.f, 1e-4f);
    EXPECT_EQ(camera.orthographicSize, size);
}

TEST(EditedLevel, NamesANewLevelAfterTheListsOwnPattern) {
    using List = std::vector<std::string>;
    // The number goes on from the existing ones without filling gaps (lv005 gives lv006, not lv003
    // or lv004), keeps its padding (lv01 gives lv02) and counts past 9 as a number (stage10 gives
    // stage11). A name without digits such as intro does not disturb the pattern, and an empty
    // list starts at lv001.
    const std::pair<List, std::string> cases[] = {
        {{"lv001", "lv002", "lv005"}, "lv006"},
        {{"stage9", "stage10"}, "stage11"},
        {{"lv01"}, "lv02"},
        {{}, "lv001"},
        {{"intro", "lv001"}, "lv002"},
    };
    for (const auto& [list, name] : cases) EXPECT_EQ(EditedLevel::NewLevelName(list), name);
    EXPECT_TRUE(
        EditedLevel::FromFile("/nonexistent/new.json").Read(nullptr).nodes.empty());  // made on saving
    // Row 99 of two levels becomes number 3, the single new level after the last.
    const EditedLevel added = EditedLevel::FromList({"lv001", "lv002"}, 99);
    EXPECT_EQ(added.number, 3);
    EXPECT_TRUE(added.IsNew());
}

}  // namespace
}  // namespace Orvo::test

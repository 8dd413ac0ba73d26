// The solver's verdict in the editor's status line and state dump: worked out over frames with the
// editor's engine current around them, started afresh by each edit, and the reason instead when
// the level cannot be played; then the share of random players who win it.
#include <gtest/gtest.h>

#include <cmath>
#include "EditorSession.h"
#include "editor/RoadEditMode.h"
#include "engine/ui/RectTransform.h"

#include "model/LevelSolver.h"
#include "model/RandomPlayouts.h"

namespace Orvo::test {
namespace {

// Steps until the verdict is in, at most `frames` frames; the dump then.
nlohmann::json Verdict(EditorSession& session, int frames = 1200) {
    for (int i = 0; i < frames && session.editor().DumpState()["verdict"] == "solving"; ++i) {
        session.Step();
        EXPECT_EQ(&engine::Engine::Current(), &session.engine);
    }
    return session.editor().DumpState();
}

std::string Status(const EditorSession& session) {
    return session.editor().statusLine->GetText();
}

TEST(LevelVerdict, ShowsTheSolversVerdictAndSolvesAfreshAfterEachEdit) {
    EditorSession session(TestLevel("loop"));
    const size_t fewest = [&] {
        LevelPlay play(LevelFile::Load(TestLevel("loop")));
        return Solve(play).swipes.size();
    }();
    ASSERT_GT(fewest, 0u);
    nlohmann::json state = Verdict(session);
    EXPECT_EQ(state["verdict"], "winnable");
    EXPECT_EQ(state["swipes"], fewest);
    EXPECT_NE(Status(session).find("winnable in " + std::to_string(fewest) + " swipes"), std::string::npos)
        << Status(session);

    // Without the road (2, 0)-(2, 2) the loop is two dead ends: no way takes every egg.
    session.Click({2.f, 0.6f});  // off its middle, which would split it
    session.Key(engine::Key::Delete);
    state = session.editor().DumpState();
    EXPECT_EQ(state["verdict"], "solving");
    EXPECT_TRUE(state["swipes"].is_null());
    EXPECT_TRUE(state["randomWin"].is_null());
    EXPECT_NE(Status(session).find("solving…"), std::string::npos) << Status(session);
    state = Verdict(session);
    EXPECT_EQ(state["verdict"], "not winnable");
    EXPECT_NE(Status(session).find("not winnable"), std::string::npos) << Status(session);
    session.Step(20);
    EXPECT_TRUE(session.editor().DumpState()["randomWin"].is_null());  // measured on winnable levels only

    session.Key(engine::Key::Z, engine::Key::LeftControl);
    EXPECT_EQ(session.editor().DumpState()["verdict"], "solving");
    state = Verdict(session);
    EXPECT_EQ(state["verdict"], "winnable");
    EXPECT_EQ(state["swipes"], fewest);
}

TEST(LevelVerdict, AddsTheShareOfRandomPlayersWhoWinOnceMeasured) {
#ifdef ORVO_SANITIZED
    GTEST_SKIP() << "a thousand playouts a few milliseconds a frame take minutes under the sanitizers";
#endif
    EditorSession session(TestLevel("crash"));
    const double share = RandomWin(LevelFile::Load(TestLevel("crash")));
    ASSERT_GT(share, 0.);
    ASSERT_LT(share, 1.);
    nlohmann::json state = Verdict(session);
    ASSERT_EQ(state["verdict"], "winnable");
    session.Step();
    ASSERT_TRUE(session.editor().DumpState()["randomWin"].is_null());  // a thousand playouts take frames
    EXPECT_NE(Status(session).find(" · measuring…"), std::string::npos) << Status(session);
    for (int i = 0; i < 4000 && state["randomWin"].is_null(); ++i) {
        session.Step();
        state = session.editor().DumpState();
    }
    EXPECT_EQ(state["randomWin"], share);
    const std::string percent = std::to_string(std::lround(share * 100.));
    EXPECT_NE(Status(session).find(" · " + percent + " % of random players win"), std::string::npos)
        << Status(session);
}

TEST(LevelVerdict, TheEditorsControlsAnswerTheMouseWhileTheSolverPlaysItsOwnGameplayScene) {
    EditorSession session(ShippedLevel("lv081"));  // one of the longest searches
    session.Step(LevelVerdict::kQuietFrames + 2);
    ASSERT_EQ(session.editor().DumpState()["verdict"], "solving");
    const auto* button = session.editor().buttons[1]->Owner().GetComponent<engine::RectTransform>();
    ASSERT_NE(button, nullptr);
    session.engine.input.OnMouseMove(button->ScreenRect().Center());
    session.Step();
    EXPECT_TRUE(LevelEditor::PointerOverControl());
    // Over the level and none of the editor's controls a click makes a node.
    const size_t nodes = session.editor().GetRoadEditMode()->Nodes().size();
    session.MoveTo({-30.f, -30.f});
    EXPECT_FALSE(LevelEditor::PointerOverControl());
    session.Click({-30.f, -30.f});
    EXPECT_EQ(session.editor().GetRoadEditMode()->Nodes().size(), nodes + 1);
}

TEST(LevelVerdict, ALevelThatCannotBePlayedShowsWhy) {
    LevelData data;
    data.nodes = {{{0.f, 0.f}}, {{3.f, 0.f}}};
    data.edges = {{0, 1, 0.f, 2}};
    EditorSession session(data);
    const nlohmann::json state = Verdict(session);
    EXPECT_EQ(state["verdict"], "not playable");
    EXPECT_TRUE(state["swipes"].is_null());
    EXPECT_NE(state["problem"].get<std::string>().find("no start"), std::string::npos) << state["problem"];
    EXPECT_NE(Status(session).find(state["problem"].get<std::string>()), std::string::npos)
        << Status(session);

    // With its last road gone no node is left: the reader refuses the level.
    session.Click({0.f, 0.f});
    session.Key(engine::Key::Delete);
    const nlohmann::json empty = Verdict(session);
    EXPECT_EQ(empty["verdict"], "not playable");
    EXPECT_NE(empty["problem"].get<std::string>().find("nodes"), std::string::npos) << empty["problem"];
    EXPECT_NE(Status(session).find(empty["problem"].get<std::string>()), std::string::npos)
        << Status(session);
}

}  // namespace
}  // namespace Orvo::test

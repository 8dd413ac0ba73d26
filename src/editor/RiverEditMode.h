// The river mode: a click on the map starts a new river at that grid point (replacing the old
// one); while drawing, a thin line previews the next run from the last point towards the mouse,
// snapped to its row or column, each click adds that run, and Escape finishes.
#pragma once

#include <vector>

#include "editor/EditMode.h"
#include "engine/Object.h"
#include "level/River.h"

namespace Orvo {

class RiverEditMode : public EditMode {
public:
    enum class State { None = 0, Editing = 1 };

    engine::Weak<River> river;
    engine::Weak<engine::SceneObject> line;  // 1 long along x, centred

    const std::vector<engine::Vec2i>& Points() const { return points_; }
    State CurrentState() const { return state_; }

    void Show(bool visible) override;
    bool DoFrame() override;
    bool Load(const LevelData* data) override;
    void Save(LevelData& data) override;
    void PreviewSave(LevelData& data) override;
    void Capture(LevelData& data) override;
    const char* Name() const override { return "river"; }
    std::optional<engine::Vec2> ClickTarget() override;

private:
    bool DrawFrame();
    // Where the next run ends with the mouse where it is, with its axis and length; none where
    // no run can go (back along the last one, or shorter than 2 steps).
    std::optional<engine::Vec2i> RunTarget(bool& alongX, float& run) const;
    void Remake();

    std::vector<engine::Vec2i> points_;
    State state_ = State::None;
    engine::Vec2 mousePos_{0.f};  // screen pixels at the last press in state None
};

}  // namespace Orvo

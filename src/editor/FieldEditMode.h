// The field mode: a field is drawn corner by corner with clicks, every corner snapped onto the
// guide lines beside the roads and river runs so that fields fit their borders, segments along
// the axes only; a click on the first corner closes it. A click that snaps nowhere selects the
// field under the pointer, and Delete removes it.
#pragma once

#include <vector>

#include "editor/EditMode.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "level/Field.h"
#include "level/FieldData.h"

namespace Orvo {

class FieldEditMode : public EditMode {
public:
    enum class State { None = 0, Editing = 1 };
    static constexpr float kReach = 0.5f;       // how far a corner snaps
    static constexpr float kRoadWidth = 0.2f;   // half width
    static constexpr float kRiverWidth = 0.5f;  // half width
    static inline const engine::Color kSelected{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};

    engine::Template lineTemplate;              // a segment, 1 long along x, centred
    engine::Weak<engine::SceneObject> preview;  // a segment that follows the pointer
    engine::Template fieldTemplate;             // a Field

    const std::vector<FieldData>& Fields() const { return fields_; }
    const std::vector<engine::Vec2>& Corners() const { return points_; }
    int SelectedField() const { return selectedFieldIndex_; }
    State CurrentState() const { return state_; }

    void Show(bool visible) override;
    bool DoFrame() override;
    bool Load(const LevelData* data) override;
    void Save(LevelData& data) override;
    const char* Name() const override { return "field"; }
    std::optional<engine::Vec2> ClickTarget() override;
    // While a field is drawn each corner is a step of its own.
    bool UndoStep() override;
    bool RedoStep() override;

    // The corner kind at the mouse (1 river, 0 road, -1 none), with SnapPosition() set.
    float SnapMousePosition();
    float Snap(engine::Vec2 p);
    engine::Vec2 SnapPosition() const { return snapPosition_; }

    static void SetupLine(engine::SceneObject& line, engine::Vec2 p0, engine::Vec2 p1);

private:
    bool DrawFrame();
    void Clear();
    void FinishEditing();
    void AddField(const std::vector<engine::Vec2>& points, const std::vector<float>& radius);
    void MakeField();
    void AddPoint(engine::Vec2 p, float r);
    void Unselect();
    void SnapToSegment(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p, float w);
    void SnapToLine(engine::Vec2 p, engine::Vec2 A, engine::Vec2 B);

    std::vector<FieldData> fields_;
    std::vector<engine::Weak<Field>> fieldObjects_;
    int selectedFieldIndex_ = -1;
    std::vector<engine::Weak<engine::SceneObject>> lines_;
    std::vector<engine::Vec2> points_;
    std::vector<float> radius_;
    std::vector<std::pair<engine::Vec2, float>> undone_;  // corners taken back, to redo
    State state_ = State::None;
    float mx_ = 0.f, my_ = 0.f;
    bool snappedX_ = false, snappedY_ = false;
    engine::Vec2 snapPosition_{0.f};
    engine::Vec2 mousePos_{0.f};  // screen pixels at the last press
};

}  // namespace Orvo

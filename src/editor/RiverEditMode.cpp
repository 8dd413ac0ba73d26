/*
 * Draws a river as a list of grid points joined by straight runs along a row or a column. DoFrame
 * starts a river on a click and from then on lets DrawFrame show the next run or add it; DrawFrame
 * and, while drawing, ClickTarget both ask RunTarget where that run would end. points_ is the
 * river being edited, and Remake builds the scene's river from it.
 */
#include "editor/RiverEditMode.h"

#include <cmath>

#include "editor/LevelEditor.h"
#include "engine/Engine.h"

namespace Orvo {

using engine::Vec2;

void RiverEditMode::Show(bool visible) {
    if (engine::SceneObject* l = line.Get()) l->SetActive(false);
    state_ = State::None;
}

void RiverEditMode::Remake() {
    if (River* r = river.Get()) r->Make(points_);
}

bool RiverEditMode::Load(const LevelData* data) {
    if (River* r = river.Get()) r->Clear();
    points_.clear();
    if (!data) return true;
    points_ = data->riverPoints;
    if (!points_.empty()) Remake();
    return true;
}

// Takes back what was written, so a lone point is dropped from the mode as well as from the data.
void RiverEditMode::Save(LevelData& data) {
    PreviewSave(data);
    points_ = data.riverPoints;
}

// One point makes no run, so it is written as no river; Capture keeps it.
void RiverEditMode::PreviewSave(LevelData& data) {
    data.riverPoints = points_.size() <= 1 ? std::vector<engine::Vec2i>{} : points_;
}

void RiverEditMode::Capture(LevelData& data) {
    data.riverPoints = points_;
}

bool RiverEditMode::DoFrame() {
    engine::Input& in = In();
    if (in.GetKeyDown(engine::Key::Escape) && state_ == State::Editing) {
        // A river left at its first point is given up.
        if (points_.size() <= 1) points_.clear();
        state_ = State::None;
        if (engine::SceneObject* l = line.Get()) l->SetActive(false);
        return false;
    }
    if (LevelEditor::PointerOverControl()) return true;
    if (state_ == State::Editing) return DrawFrame();
    if (!LevelEditor::ClickedInPlace(mousePos_)) return false;
    if (River* r = river.Get()) r->Clear();
    points_.clear();
    points_.push_back(LevelEditor::Instance()->GetGriddedMousePosition());
    state_ = State::Editing;
    LevelEditor::Instance()->SetModified();
    return true;
}

// The longer axis of the way to the mouse wins, and a tie goes to y. From (3,4) with the mouse at
// (8,6) the way is (5,2), so the run goes along x, is 5 long and ends at (8,4).
std::optional<engine::Vec2i> RiverEditMode::RunTarget(bool& alongX, float& run) const {
    if (points_.empty()) return std::nullopt;
    const engine::Vec2i g = LevelEditor::Instance()->GetGriddedMousePosition();
    const engine::Vec2i last = points_.back();
    const Vec2 delta(g - last);
    if (points_.size() >= 2) {
        const Vec2 previous(points_[points_.size() - 2]);
        if (glm::distance(Direction(previous - Vec2(last)), Direction(delta)) < 0.1f)
            return std::nullopt;  // back along
    }
    alongX = std::abs(delta.x) > std::abs(delta.y);
    run = alongX ? std::abs(delta.x) : std::abs(delta.y);
    if (run < 1.5f) return std::nullopt;  // a run is at least 2 grid steps long
    return alongX ? engine::Vec2i(g.x, last.y) : engine::Vec2i(last.x, g.y);
}

std::optional<Vec2> RiverEditMode::ClickTarget() {
    if (state_ == State::None) return Vec2(LevelEditor::Instance()->GetGriddedMousePosition());
    bool alongX = false;
    float run = 0.f;
    const std::optional<engine::Vec2i> target = RunTarget(alongX, run);
    return target ? std::optional<Vec2>(Vec2(*target)) : std::nullopt;
}

bool RiverEditMode::DrawFrame() {
    engine::SceneObject* preview = line.Get();
    // Hidden first, so that each return below without a run leaves no stale line.
    if (preview) preview->SetActive(false);
    if (points_.empty()) {
        state_ = State::None;
        return false;
    }
    bool alongX = false;
    float run = 0.f;
    const std::optional<engine::Vec2i> next = RunTarget(alongX, run);
    if (!next) return true;
    const engine::Vec2i target = *next;
    const engine::Vec2i last = points_.back();
    if (!In().GetMouseButtonDown(engine::MouseButton::Left)) {
        if (preview) {
            preview->SetActive(true);
            // Grid y is the scene's z. From (2,5) to (6,5) the line sits at x 4, z 5, scaled to 4.
            preview->SetLocalPosition(
                {(float(last.x) + float(target.x)) / 2.f, 1.f, (float(last.y) + float(target.y)) / 2.f});
            preview->SetLocalScale({run, 0.1f, 0.1f});
            preview->SetLocalEulerAngles({0.f, alongX ? 0.f : 90.f, 0.f});
        }
        return true;
    }
    // With points (0,0) and (4,0), a click at (7,0) gives (0,0) and (7,0), so a straight stretch
    // gets no point in its middle.
    const Vec2 delta(LevelEditor::Instance()->GetGriddedMousePosition() - last);
    if (points_.size() >= 2 &&
        glm::distance(Direction(Vec2(last) - Vec2(points_[points_.size() - 2])), Direction(delta)) < 0.1f) {
        points_.back() = target;  // straight on: the last run grows
    } else {
        points_.push_back(target);
    }
    Remake();
    LevelEditor::Instance()->SetModified();
    return true;
}

}  // namespace Orvo

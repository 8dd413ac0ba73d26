/*
 * Collects snapped corners into the outline of a field, then builds the field's object and keeps
 * its data. While nothing is being drawn, a click in DoFrame either starts an outline or selects a
 * field; after that DrawFrame adds corners until one lands on the first. Snap leaves its result in
 * snapPosition_, so it has to run before that is read. fields_ and fieldObjects_ match index for
 * index, as do points_ and radius_, and lines_ holds one segment fewer than there are corners.
 */
#include "editor/FieldEditMode.h"

#include <algorithm>
#include <cmath>

#include "editor/LevelEditor.h"
#include "editor/RiverEditMode.h"
#include "editor/RoadEditMode.h"
#include "engine/Engine.h"
#include "level/Theme.h"

namespace Orvo {

namespace {
using engine::Vec2;

// The ends may come in either order, and both count as inside.
bool Between(float v, float a, float b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

void Destroy(engine::Weak<engine::SceneObject>& obj) {
    if (engine::SceneObject* o = obj.Get()) o->GetWorld().Destroy(*o);
    obj.Reset();
}

}  // namespace

// Drops the drawing state but leaves points_ and lines_ filled; DoFrame clears them at the next
// click made in state None.
void FieldEditMode::Show(bool visible) {
    if (engine::SceneObject* line = preview.Get()) line->SetActive(false);
    state_ = State::None;
    undone_.clear();
    Unselect();
}

// Replaces whatever the mode holds, a half-drawn outline included. Null data leaves it empty and
// still counts as success.
bool FieldEditMode::Load(const LevelData* data) {
    Unselect();
    FinishEditing();
    Clear();
    if (!data) return true;
    for (const FieldData& field : data->fields) {
        std::vector<float> radius = field.radius;
        // Keeps radius as long as points: a field of four corners with no radii gets four zeros,
        // the value Snap gives for a road corner.
        if (radius.size() != field.points.size()) radius.assign(field.points.size(), 0.f);
        AddField(field.points, radius);
    }
    return true;
}

void FieldEditMode::Save(LevelData& data) {
    data.fields = fields_;
}

void FieldEditMode::Clear() {
    for (auto& field : fieldObjects_) {
        if (Field* f = field.Get()) GetWorld().Destroy(f->Owner());
    }
    fieldObjects_.clear();
    fields_.clear();
    selectedFieldIndex_ = -1;
}

void FieldEditMode::FinishEditing() {
    undone_.clear();
    if (engine::SceneObject* line = preview.Get()) line->SetActive(false);
    for (auto& line : lines_) Destroy(line);
    lines_.clear();
    points_.clear();
    radius_.clear();
    state_ = State::None;
}

void FieldEditMode::AddField(const std::vector<Vec2>& points, const std::vector<float>& radius) {
    Field* field = nullptr;
    if (engine::SceneObject* o = GetWorld().Instantiate(fieldTemplate, &Owner())) {
        field = o->GetComponent<Field>();
        const Theme* theme = LevelEditor::Instance() ? LevelEditor::Instance()->GetTheme() : nullptr;
        // The shape is made before the object is switched on. Without a theme the object stays
        // unshaped, yet its data is still kept and saved.
        if (field && theme) field->Make(points, radius, *theme);
        o->SetActive(true);
    }
    // Pushed even when null, so that an index into fields_ finds its own object here.
    fieldObjects_.emplace_back(field);
    fields_.push_back({points, radius});
}

void FieldEditMode::MakeField() {
    // AddField has to come first, because FinishEditing empties the corners it copies.
    AddField(points_, radius_);
    FinishEditing();
    MarkLevelModified();
}

// Fits the unit-long template between two points on one axis. From (1,2) to (1,5) the centre is
// (1,3.5) at height 1, the length is 3 and the turn is 90 degrees, since the run is along the
// level's second axis.
void FieldEditMode::SetupLine(engine::SceneObject& line, Vec2 p0, Vec2 p1) {
    const float dx = p0.x - p1.x, dy = p0.y - p1.y;
    line.SetLocalPosition({(p0.x + p1.x) / 2.f, 1.f, (p0.y + p1.y) / 2.f});
    line.SetLocalScale({std::max(std::abs(dx), std::abs(dy)), 0.05f, 0.05f});
    line.SetLocalEulerAngles({0.f, std::abs(dx) > std::abs(dy) ? 0.f : 90.f, 0.f});
}

std::optional<Vec2> FieldEditMode::ClickTarget() {
    if (SnapMousePosition() < 0.f) return std::nullopt;
    return snapPosition_;
}

bool FieldEditMode::UndoStep() {
    if (state_ != State::Editing || points_.empty()) return false;
    // The kind goes along with the corner, so a redo restores both without snapping again.
    undone_.push_back({points_.back(), radius_.back()});
    points_.pop_back();
    radius_.pop_back();
    if (!lines_.empty()) {
        Destroy(lines_.back());
        lines_.pop_back();
    }
    // Taking back the first corner ends the drawing, but undone_ stays, so RedoStep can start the
    // same outline again from state None.
    if (points_.empty()) {
        state_ = State::None;
        if (engine::SceneObject* line = preview.Get()) line->SetActive(false);
    }
    return true;
}

bool FieldEditMode::RedoStep() {
    if (undone_.empty()) return false;
    const auto [p, r] = undone_.back();
    undone_.pop_back();
    AddPoint(p, r);
    state_ = State::Editing;
    return true;
}

void FieldEditMode::AddPoint(Vec2 p, float r) {
    points_.push_back(p);
    radius_.push_back(r);
    if (points_.size() < 2) return;
    engine::SceneObject* line = GetWorld().Instantiate(lineTemplate, &Owner());
    if (line) {
        line->SetActive(true);
        SetupLine(*line, points_[points_.size() - 2], p);
    }
    // A failed instantiation still takes a slot, since UndoStep drops one line for each corner it
    // takes back.
    lines_.emplace_back(line);
}

// Gives the field the theme's shared material again. It relies on the old index, so it must run
// before selectedFieldIndex_ or the lists change.
void FieldEditMode::Unselect() {
    if (selectedFieldIndex_ < 0) return;
    const Theme* theme = LevelEditor::Instance() ? LevelEditor::Instance()->GetTheme() : nullptr;
    if (size_t(selectedFieldIndex_) < fieldObjects_.size()) {
        Field* field = fieldObjects_[size_t(selectedFieldIndex_)].Get();
        if (field && field->capRenderer && theme && theme->fieldLight) {
            field->capRenderer->SetSharedMaterial(theme->fieldLight);
        }
    }
    selectedFieldIndex_ = -1;
}

// An upright line can only set x and a level one only y; a slanted line sets neither. Each hit
// shrinks mx_ or my_, so the nearest line wins, and on a tie the earlier one stays.
void FieldEditMode::SnapToLine(Vec2 p, Vec2 A, Vec2 B) {
    if (std::abs(A.x - B.x) < 0.1f) {
        if (!Between(p.y, A.y, B.y)) return;
        const float t = std::abs(p.x - A.x);
        if (t < mx_) {
            snapPosition_.x = A.x;
            mx_ = t;
            snappedX_ = true;
        }
    } else if (std::abs(A.y - B.y) < 0.1f) {
        if (!Between(p.x, A.x, B.x)) return;
        const float t = std::abs(p.y - A.y);
        if (t < my_) {
            snapPosition_.y = A.y;
            my_ = t;
            snappedY_ = true;
        }
    }
}

// Makes a guide line on each side of the run, lengthened by w at both ends so that the outer lines
// of two runs meeting at a corner cross. For roads from (0,0) along +x and +y, w = 0.2 gives lines
// at -0.2 and 0.2 on both axes, and a pointer at (-0.1,-0.1) snaps to (-0.2,-0.2).
void FieldEditMode::SnapToSegment(Vec2 a, Vec2 b, Vec2 p, float w) {
    const Vec2 d = w * Direction(b - a);
    const Vec2 a2 = a - d, b2 = b + d;
    const Vec2 n(d.y, -d.x);
    SnapToLine(p, a2 + n, b2 + n);
    SnapToLine(p, a2 - n, b2 - n);
}

float FieldEditMode::Snap(Vec2 p) {
    mx_ = my_ = kReach;
    snappedX_ = snappedY_ = false;
    LevelEditor* editor = LevelEditor::Instance();
    if (const RoadEditMode* road = editor ? editor->GetRoadEditMode() : nullptr) {
        for (const auto& edge : road->Edges()) SnapToSegment(edge->a->pos, edge->b->pos, p, kRoadWidth);
    }
    // The flags start again for the river but mx_ and my_ do not, so a river line replaces a
    // road's only where it is nearer.
    const bool roadX = snappedX_, roadY = snappedY_;
    snappedX_ = snappedY_ = false;
    if (const RiverEditMode* river = editor ? editor->GetRiverEditMode() : nullptr) {
        const auto& points = river->Points();
        for (size_t j = 1; j < points.size(); ++j)
            SnapToSegment(Vec2(points[j - 1]), Vec2(points[j]), p, kRiverWidth);
    }
    // A corner needs both axes. Two river lines give 1; x from a river and y from a road give 0.
    // On -1 snapPosition_ may be half updated and must not be used.
    if (snappedX_ && snappedY_) return 1.f;
    if ((snappedX_ || roadX) && (snappedY_ || roadY)) return 0.f;
    return -1.f;
}

float FieldEditMode::SnapMousePosition() {
    return Snap(LevelEditor::Instance()->GetMousePosition());
}

bool FieldEditMode::DoFrame() {
    engine::Input& in = In();
    if (state_ == State::Editing && in.GetKeyDown(engine::Key::Escape)) {
        FinishEditing();
        return false;
    }
    if (state_ == State::None && selectedFieldIndex_ >= 0 && DeletePressed()) {
        // Both lists lose the same index. Unselect is not used here, as the object whose material
        // it would restore is gone.
        const auto at = size_t(selectedFieldIndex_);
        fields_.erase(fields_.begin() + long(at));
        if (Field* f = fieldObjects_[at].Get()) GetWorld().Destroy(f->Owner());
        fieldObjects_.erase(fieldObjects_.begin() + long(at));
        selectedFieldIndex_ = -1;
        MarkLevelModified();
        return false;
    }
    // True tells LevelEditor::Update that the frame is taken, so it neither pans nor zooms.
    if (LevelEditor::PointerOverControl()) return true;
    if (state_ == State::Editing) return DrawFrame();
    if (!LevelEditor::ClickedInPlace(mousePos_)) return false;
    points_.clear();
    radius_.clear();
    for (auto& line : lines_) Destroy(line);
    lines_.clear();
    const float r = SnapMousePosition();
    if (r >= 0.f) {
        undone_.clear();
        points_.push_back(snapPosition_);
        radius_.push_back(r);
        state_ = State::Editing;
        return true;
    }
    const Vec2 q = LevelEditor::Instance()->GetMousePosition();
    const auto hit =
        std::find_if(fields_.begin(), fields_.end(), [&](const FieldData& f) { return f.Inside(q.x, q.y); });
    // The old highlight goes first, while selectedFieldIndex_ still names it. Where fields
    // overlap, the first in the list is picked.
    Unselect();
    if (hit != fields_.end()) {
        selectedFieldIndex_ = int(hit - fields_.begin());
        Field* field = fieldObjects_[size_t(selectedFieldIndex_)].Get();
        const Theme* theme = LevelEditor::Instance()->GetTheme();
        if (field && field->capRenderer && theme && theme->fieldLight) {
            // A copy is coloured, because fieldLight is shared and changing it would recolour the
            // other fields too.
            auto yellow = std::make_shared<engine::Material>(*theme->fieldLight);
            yellow->color = kSelected;
            field->capRenderer->SetSharedMaterial(std::move(yellow));
        }
    }
    return false;
}

bool FieldEditMode::DrawFrame() {
    engine::SceneObject* follower = preview.Get();
    if (follower) follower->SetActive(false);
    const float r = SnapMousePosition();
    if (r < 0.f) return false;
    const Vec2 last = points_.back();
    const Vec2 v = snapPosition_ - last;
    if (points_.size() >= 2) {
        const Vec2 prev = points_[points_.size() - 2];
        // The new segment would run back over the last one, so the click is ignored.
        if (glm::distance(Direction(prev - last), Direction(v)) < 0.1f) return true;  // back along
    }
    // Refuses slanted segments and ones too short to see: (0.05,2) passes, (1,1) and (0.05,0.05)
    // do not.
    const bool axisAligned =
        (std::abs(v.x) <= 0.1f || std::abs(v.y) <= 0.1f) && std::max(std::abs(v.x), std::abs(v.y)) >= 0.1f;
    if (!axisAligned) return true;
    if (In().GetMouseButtonUp(engine::MouseButton::Left)) {
        if (points_.size() >= 2) {
            const Vec2 prev = points_[points_.size() - 2];
            // With corners (0,0) and (2,0), a click at (5,0) moves the second corner to (5,0)
            // instead of adding a third.
            if (glm::distance(Direction(last - prev), Direction(v)) < 0.1f) {
                points_.back() = snapPosition_;  // straight on: the last segment grows
                radius_.back() = r;
                if (engine::SceneObject* line = lines_.empty() ? nullptr : lines_.back().Get()) {
                    SetupLine(*line, prev, snapPosition_);
                }
                return true;
            }
        }
        // The closing click adds no corner, so the outline does not repeat its first point.
        if (points_.size() > 2 && glm::distance(snapPosition_, points_.front()) < 0.1f) {
            MakeField();
            return true;
        }
        undone_.clear();
        AddPoint(snapPosition_, r);
        return true;
    }
    if (follower) {
        follower->SetActive(true);
        SetupLine(*follower, last, snapPosition_);
    }
    return true;
}

}  // namespace Orvo

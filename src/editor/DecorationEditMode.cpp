/*
 * Keeps the level's decorations as marker objects in the scene while they are edited. Load makes
 * one marker for each stored decoration, DoFrame adds, moves and deletes them from mouse and keys,
 * and Save reads type and position back off the markers, so markers_ is the data itself and its
 * order is the saved order. A level point (x, y) sits in the scene at (x, 1, y). DoFrame works
 * across frames: a press records where it began, and later frames measure the drag or the click
 * against that.
 */
#include "editor/DecorationEditMode.h"

#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "level/DecorationData.h"

namespace Orvo {

namespace {
using engine::Vec2;
using engine::Vec3;

// A null marker is ignored, so callers can pass an empty selection straight in.
void Colour(engine::SceneObject* marker, engine::Color color) {
    if (!marker) return;
    for (auto* sprite : marker->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->color = color;
}

void DestroyAll(std::vector<engine::Weak<engine::SceneObject>>& markers) {
    for (auto& m : markers) {
        if (engine::SceneObject* o = m.Get()) o->GetWorld().Destroy(*o);
    }
    markers.clear();
}
}  // namespace

void DecorationEditMode::Start() {
    Click(buttons[0].Get());
}

// The chosen kind is stored in the buttons themselves: the pressed one stops being interactable
// and the other can be pressed again. TreeMode reads it back from there.
void DecorationEditMode::Click(const engine::Button* button) {
    for (auto& b : buttons) {
        if (engine::Button* kind = b.Get()) kind->SetInteractable(kind != button);
    }
}

bool DecorationEditMode::TreeMode() const {
    const engine::Button* tree = buttons[0].Get();
    return tree && !tree->Interactable();
}

void DecorationEditMode::Show(bool visible) {
    if (engine::SceneObject* group = buttonGroup.Get()) group->SetActive(visible);
    Colour(selectedObject_.Get(), kNormal);
}

// The old marker gets its normal colour back before selectedObject_ is overwritten, since nothing
// else remembers it. Null just clears the selection. Choosing the same marker again leaves it
// highlighted, because kSelected is applied last.
void DecorationEditMode::Select(engine::SceneObject* marker) {
    Colour(selectedObject_.Get(), kNormal);
    selectedObject_ = marker;
    Colour(marker, kSelected);
}

std::vector<engine::SceneObject*> DecorationEditMode::Markers(bool trees) const {
    std::vector<engine::SceneObject*> out;
    for (const auto& m : markers_) {
        engine::SceneObject* marker = m.Get();
        const DecorationMarker* kind = marker ? marker->GetComponent<DecorationMarker>() : nullptr;
        // Types up to Tree are trees and those above it are buildings, the same split Create uses
        // to choose a template. Entries whose object is gone are passed over.
        if (kind && (kind->type <= DecorationData::Tree) == trees) out.push_back(marker);
    }
    return out;
}

bool DecorationEditMode::Load(const LevelData* data) {
    DestroyAll(markers_);
    selectedObject_.Reset();
    if (!data) return true;
    // Created in list order, because Create appends to markers_ and Save writes in that order.
    for (const DecorationData& d : data->decorations) Create(d.type, d.position);
    return true;
}

engine::SceneObject* DecorationEditMode::Create(int32_t type, Vec2 p) {
    const bool tree = type <= DecorationData::Tree;
    engine::SceneObject* marker = GetWorld().Instantiate(tree ? treeTemplate : towerTemplate, &Owner());
    if (!marker) return nullptr;
    marker->SetLocalScale(Vec3(tree ? 0.5f : 1.f));
    markers_.emplace_back(marker);
    marker->SetActive(true);
    // Height 1 is also the height DoFrame gives HitAt, so the distance measured there is purely
    // along the ground.
    marker->SetLocalPosition({p.x, 1.f, p.y});
    marker->AddComponent<DecorationMarker>().type = type;
    Colour(marker, kNormal);
    return marker;
}

void DecorationEditMode::Save(LevelData& data) {
    data.decorations.clear();
    for (const auto& m : markers_) {
        const engine::SceneObject* marker = m.Get();
        const DecorationMarker* kind = marker ? marker->GetComponent<DecorationMarker>() : nullptr;
        if (!kind) continue;
        const Vec3 p = marker->LocalPosition();
        data.decorations.push_back({kind->type, {p.x, p.z}});
    }
}

// Returns the first marker within reach, not the nearest, and tries trees before buildings. A
// press 0.2 from a tree and 0.1 from a building therefore picks the tree, since 0.2 is under
// kTreeReach.
engine::SceneObject* DecorationEditMode::HitAt(Vec3 m) const {
    for (engine::SceneObject* o : Trees()) {
        if (glm::distance(o->LocalPosition(), m) < kTreeReach) return o;
    }
    for (engine::SceneObject* o : Towers()) {
        if (glm::distance(o->LocalPosition(), m) < kBuildingReach) return o;
    }
    return nullptr;
}

std::optional<Vec2> DecorationEditMode::ClickTarget() {
    return LevelEditor::SnapDecoration(LevelEditor::Instance()->GetMousePosition());
}

bool DecorationEditMode::DoFrame() {
    engine::Input& in = In();
    LevelEditor& editor = *LevelEditor::Instance();
    if (engine::SceneObject* selected = selectedObject_.Get(); selected && DeletePressed()) {
        // The entry is taken out of the list while the object still exists to compare it with.
        std::erase(markers_, engine::Weak<engine::SceneObject>(selected));
        GetWorld().Destroy(*selected);
        selectedObject_.Reset();
        MarkLevelModified();
    }
    if (engine::SceneObject* selected = selectedObject_.Get();
        selected && in.GetMouseButton(engine::MouseButton::Left) && in.GetKeyDown(engine::Key::Escape)) {
        selected->SetLocalPosition(pickedAt_);  // the drag is called off
        // Clearing the selection also ends the drag: the drag step below needs a selected marker,
        // so keeping the button down does not move this one again.
        Select(nullptr);
        return true;
    }
    // Delete and Escape are handled above this line, so they work even with the pointer over a
    // control.
    if (LevelEditor::PointerOverControl()) return true;
    if (in.GetMouseButtonDown(engine::MouseButton::Left)) {
        clickPos_ = in.MousePosition();
        mousePos_ = editor.GetMousePosition();
        engine::SceneObject* hit = HitAt({mousePos_.x, 1.f, mousePos_.y});
        if (hit) pickedAt_ = hit->LocalPosition();
        // A press on another marker selects it and ends the frame. A press on the marker already
        // selected goes on to the drag, and one on empty ground clears the selection, which lets
        // the release make a new marker.
        if (hit != selectedObject_.Get()) {
            Select(hit);
            if (hit) return true;
        }
    }
    if (engine::SceneObject* selected = selectedObject_.Get();
        selected && in.GetMouseButton(engine::MouseButton::Left)) {
        // The marker follows the mouse from where it was picked, on the nearest half step.
        const Vec2 q = editor.GetMousePosition();
        const Vec2 step = q - mousePos_;
        // The mouse step is turned from the marker's own x-y plane into the scene. For a marker
        // turned a quarter about x, picked at (2, 1, 3), a step of (0.6, 0.2) gives (2.6, 1, 3.2),
        // which snaps to x 2.5 and z 3. Starting from pickedAt_ each frame keeps the rounding from
        // adding up.
        const Vec3 moved = pickedAt_ + selected->LocalRotation() * Vec3(step.x, step.y, 0.f);
        const Vec2 snapped = LevelEditor::SnapDecoration({moved.x, moved.z});
        // Without a mouse step the marker is left alone, so merely pressing one that lies off the
        // half steps does not snap it.
        if (!LevelEditor::Unmoved(step, Vec2(0.f)))
            selected->SetLocalPosition({snapped.x, moved.y, snapped.y});
        MarkLevelModified();
        return true;
    }
    if (!in.GetMouseButtonUp(engine::MouseButton::Left)) return false;
    // Compared in screen pixels with the press, so dragging across empty ground makes no marker.
    if (LevelEditor::Unmoved(in.MousePosition(), clickPos_) && !selectedObject_.Get()) {
        // A new marker draws its type within its kind once; it keeps it from then on.
        const DecorationData drawn =
            TreeMode() ? DecorationData::Create(0, DecorationData::Tree + 1, {})
                       : DecorationData::Create(DecorationData::Tree + 1, DecorationData::Building + 1, {});
        Select(Create(drawn.type, LevelEditor::SnapDecoration(editor.GetMousePosition())));
        MarkLevelModified();
    }
    return false;
}

}  // namespace Orvo

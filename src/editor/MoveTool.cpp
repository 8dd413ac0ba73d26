/*
 * Selects, drags, copies and deletes the level's handles with the mouse and keyboard. DoFrame is a
 * small state machine: held_ is set during a drag, bandFrom_ during a Shift selection, and neither
 * when idle. A drag keeps the level as it was at the press in start_ and works out each new
 * position from that, so refused positions and neighbour adjustments do not add up. Moved and
 * MoveSelection return nothing for a move they refuse, and the level then stays at the last
 * accepted place, placed_. Selections hold a kind and an index, and are resolved against a
 * captured level when used.
 */
#include "editor/MoveTool.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/EditMode.h"
#include "editor/FieldEditMode.h"
#include "editor/LevelEditor.h"
#include "engine/Engine.h"

namespace Orvo {

namespace {
using engine::Vec2;
using Kind = EditorHandle::Kind;

// Tolerance for comparing coordinates: closer than this counts as equal.
constexpr float e = 0.1f;

// The kind of handle the active mode can pick up. In a mode with another name this is empty, and a
// plain press then finds selected handles alone.
std::optional<Kind> KindOf(const EditMode* mode) {
    if (!mode) return std::nullopt;
    const char* name = mode->Name();
    if (std::strcmp(name, "road") == 0) return Kind::Node;
    if (std::strcmp(name, "river") == 0) return Kind::River;
    if (std::strcmp(name, "field") == 0) return Kind::Corner;
    if (std::strcmp(name, "decoration") == 0) return Kind::Decoration;
    return std::nullopt;
}

// True when the two points share an x or a y, so the line between them runs along an axis.
// Coinciding points pass as well, which is why callers also check the distance.
bool Aligned(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < e || std::abs(a.y - b.y) < e;
}

// The neighbour of a moved corner keeps its side along the axis it ran: a side along x keeps
// the corner's new y, a side along y its new x.
void Follow(Vec2& neighbour, Vec2 was, Vec2 to) {
    // A corner moved from (0,0) to (1,2) takes its neighbour (5,0) to (5,2) and its neighbour
    // (0,5) to (1,5), so both sides stay on their axes.
    if (std::abs(neighbour.y - was.y) < e) {
        neighbour.y = to.y;
    } else {
        neighbour.x = to.x;
    }
}
}  // namespace

void MoveTool::SetOn(bool on) {
    on_ = on;
    // Dropped without Cancel: a drag in progress keeps the position last applied.
    held_.reset();
    bandFrom_.reset();
    if (!on) selection_.clear();
}

// Returns a changed copy of `data`, or nothing when the move would break the level's shape.
// `radius` matters for field corners alone.
std::optional<LevelData> MoveTool::Moved(const LevelData& data, const EditorHandle& h, Vec2 to,
                                         float radius) {
    LevelData out = data;
    switch (h.kind) {
        case Kind::Node: {
            if (h.index < 0 || h.index >= int(out.nodes.size())) return std::nullopt;
            for (int i = 0; i < int(out.nodes.size()); ++i) {
                // Two nodes may not share a place.
                if (i != h.index && glm::distance(out.nodes[size_t(i)].position, to) < e) return std::nullopt;
            }
            out.nodes[size_t(h.index)].position = to;
            for (const EdgeData& edge : out.edges) {
                if (edge.begin != h.index && edge.end != h.index) continue;
                const int other = edge.begin == h.index ? edge.end : edge.begin;
                if (other < 0 || other >= int(out.nodes.size())) continue;
                const Vec2 far = out.nodes[size_t(other)].position;
                const float length = glm::distance(far, to);
                // Roads stay on an axis and at least 0.5 long. For a node joined to (4,0), (2,0)
                // is accepted on flat ground with length 2, but (1,1) is refused; with a height of
                // 1, (2,0) is refused too, since 2 < 3.5.
                if (!Aligned(far, to) || length < 0.5f) return std::nullopt;
                if (std::abs(edge.height) > e && length < 3.5f) return std::nullopt;  // bridges stay long
            }
            return out;
        }
        case Kind::River: {
            auto& points = out.riverPoints;
            if (h.index < 0 || h.index >= int(points.size())) return std::nullopt;
            const engine::Vec2i g = LevelEditor::Grid(to);
            for (int n : {h.index - 1, h.index + 1}) {
                if (n < 0 || n >= int(points.size())) continue;
                const Vec2 other(points[size_t(n)]);
                // Whole coordinates on a shared axis make the distance a whole number, so 1 is
                // refused and 2 is the shortest stretch. The first and last points have a single
                // neighbour to check.
                if (!Aligned(other, Vec2(g)) || glm::distance(other, Vec2(g)) < 1.5f) return std::nullopt;
            }
            points[size_t(h.index)] = g;
            return out;
        }
        case Kind::Corner: {
            if (h.field < 0 || h.field >= int(out.fields.size())) return std::nullopt;
            FieldData& field = out.fields[size_t(h.field)];
            auto& points = field.points;
            const int n = int(points.size());
            if (h.corner < 0 || h.corner >= n || n < 3) return std::nullopt;
            // Copied before anything changes, because Follow compares both neighbours with the old
            // corner. In the square (0,0), (4,0), (4,4), (0,4), moving (4,4) to (6,5) also makes
            // (6,0) and (0,5).
            const Vec2 was = points[size_t(h.corner)];
            Follow(points[size_t((h.corner + n - 1) % n)], was, to);
            Follow(points[size_t((h.corner + 1) % n)], was, to);
            points[size_t(h.corner)] = to;
            // Written just when the field has one radius per corner.
            if (field.radius.size() == points.size()) field.radius[size_t(h.corner)] = radius;
            // Neighbours moved too, so the sides beyond them are checked as well. In that square,
            // moving (4,4) to (6,0) puts its neighbour on the same point, and the move is refused.
            for (int k = 0; k < n; ++k) {
                const Vec2 a = points[size_t(k)], b = points[size_t((k + 1) % n)];
                if (glm::distance(a, b) < e || !Aligned(a, b)) return std::nullopt;
            }
            return out;
        }
        case Kind::Decoration:
            if (h.index < 0 || h.index >= int(out.decorations.size())) return std::nullopt;
            out.decorations[size_t(h.index)].position = to;
            return out;
        case Kind::Road:
            break;
    }
    return std::nullopt;
}

// The handle nearest to `p` within kReach. A selected handle wins over an unselected one even when
// it is farther away. `anyKind` lifts the active mode's limit, though roads still count only when
// selected.
std::optional<EditorHandle> MoveTool::HandleAt(LevelEditor& editor, Vec2 p, bool anyKind) const {
    const std::optional<Kind> kind = KindOf(editor.ActiveMode());
    std::optional<EditorHandle> best;
    float nearest = kReach;
    bool bestSelected = false;
    // A selected handle of any kind first, so that a selection of nodes and trees moves from either.
    for (const EditorHandle& h : EditorHandles(editor.Capture())) {
        const bool selected =
            std::find(selection_.begin(), selection_.end(), HandleRef{h.kind, h.index}) != selection_.end();
        const bool wanted = kind && h.kind == *kind;
        if (!selected && !wanted && !(anyKind && h.kind != Kind::Road)) continue;
        const float d = glm::distance(h.at, p);
        // Once a selected handle is found, unselected ones no longer compete.
        if (d >= kReach || (bestSelected && !selected)) continue;
        if (d < nearest || (selected && !bestSelected)) {
            nearest = d;
            best = h;
            bestSelected = selected;
        }
    }
    return best;
}

void MoveTool::Toggle(const EditorHandle& h) {
    const HandleRef ref{h.kind, h.index};
    // std::erase returns how many it removed; zero means the handle was not selected, so it is
    // added.
    if (std::erase(selection_, ref) == 0) selection_.push_back(ref);
}

Selection MoveTool::Selected(const LevelData& data) const {
    Selection out;
    for (const EditorHandle& h : Resolve(data, selection_)) out.push_back({h.kind, h.index});
    return out;
}

std::optional<std::pair<Vec2, Vec2>> MoveTool::Band() const {
    if (!bandFrom_) return std::nullopt;
    const LevelEditor* editor = LevelEditor::Instance();
    if (!editor) return std::nullopt;
    return std::pair{*bandFrom_, editor->GetMousePosition()};
}

void MoveTool::Copy(LevelEditor& editor) {
    const LevelData data = editor.Capture();
    const Selection picked = Selected(data);
    // Copying with nothing selected keeps the previous clipboard.
    if (!picked.empty()) clipboard_ = CopySelection(data, picked);
}

void MoveTool::Paste(LevelEditor& editor, std::optional<Vec2> offset) {
    const std::optional<Vec2> middle = Middle(clipboard_);
    if (!middle) return;
    // Both ends are grid points, so the offset is whole steps: a mouse at grid (10,6) and a middle
    // at grid (3,4) give (7,2).
    if (!offset) offset = Vec2(LevelEditor::Grid(editor.GetMousePosition()) - LevelEditor::Grid(*middle));
    Cancel(editor);
    // Cancel comes first so that Capture sees the level without the unfinished drag. The Orvo:: is
    // needed because the member function of the same name hides the free one.
    editor.Apply(Orvo::Paste(editor.Capture(), clipboard_, *offset, selection_));
}

void MoveTool::Duplicate(LevelEditor& editor) {
    const LevelData data = editor.Capture();
    const Selection picked = Selected(data);
    if (picked.empty()) return;
    clipboard_ = CopySelection(data, picked);
    // Beside the selection, two steps clear of it, so that nothing lands on what was there.
    const std::vector<EditorHandle> handles = Resolve(data, picked);
    float low = handles[0].at.x, high = low;
    for (const EditorHandle& h : handles) {
        low = std::min(low, h.at.x);
        high = std::max(high, h.at.x);
    }
    // Rounded up so the copy shifts by whole steps. A selection from x = 2 to 5.5 moves by 4 + 2 =
    // 6, so its left edge lands at 8, clear of 5.5.
    Paste(editor, Vec2(std::ceil(high - low) + 2.f, 0.f));
}

void MoveTool::DeleteSelection(LevelEditor& editor) {
    const LevelData data = editor.Capture();
    const Selection picked = Selected(data);
    // Cleared because selections refer to items by index, and a deletion shifts the indices after
    // it.
    selection_.clear();
    if (picked.empty()) return;
    Cancel(editor);
    editor.Apply(Orvo::DeleteSelection(data, picked));
}

// Where the held handle would land for a mouse at `p`; needs held_ to be set. An empty result
// means no valid place this frame, and the handle stays put.
std::optional<Vec2> MoveTool::Snapped(LevelEditor& editor, Vec2 p, float& radius) const {
    radius = 0.f;
    switch (held_->kind) {
        case Kind::Node:
        case Kind::River:
            return Vec2(LevelEditor::Grid(p));
        case Kind::Decoration:
            return LevelEditor::SnapDecoration(p);
        case Kind::Corner: {
            auto* field = dynamic_cast<FieldEditMode*>(editor.ActiveMode());
            // A corner needs the field mode's own snapping, so it does not move while another mode
            // is active.
            if (!field) return std::nullopt;
            // Snap runs before SnapPosition is read, and a negative result means it found no
            // place.
            radius = field->Snap(p);
            if (radius < 0.f) return std::nullopt;
            return field->SnapPosition();
        }
        case Kind::Road:
            break;
    }
    return std::nullopt;
}

// Returns true when the tool has used this frame's input, and false to leave it to the caller, for
// instance to pan. The order of the checks matters: Escape and Delete first, then an open band,
// then a new press, then the drag.
bool MoveTool::DoFrame(LevelEditor& editor) {
    const engine::Input& in = engine::Engine::Current().input;
    using engine::Key;
    using engine::MouseButton;
    if (in.GetKeyDown(Key::Escape)) {
        // Escape undoes one thing at a time: the drag, else the band, else the selection.
        if (held_) {
            Cancel(editor);
        } else if (bandFrom_) {
            bandFrom_.reset();
        } else {
            selection_.clear();
        }
        return true;
    }
    if (!held_ && !bandFrom_ && EditMode::DeletePressed()) {
        DeleteSelection(editor);
        return true;
    }
    const Vec2 mouse = editor.GetMousePosition();
    if (bandFrom_) {
        if (in.GetMouseButton(MouseButton::Left)) return true;
        // Released: a click toggles the handle under it, a drag takes in the rectangle.
        if (LevelEditor::Unmoved(in.MousePosition(), pressedAt_)) {
            // Looks where the press began, and for any kind but roads, so a selection can mix
            // kinds across modes.
            if (const std::optional<EditorHandle> h = HandleAt(editor, *bandFrom_, true)) Toggle(*h);
        } else {
            for (const HandleRef& h : HandlesIn(editor.Capture(), *bandFrom_, mouse)) {
                // Handles already selected are skipped, so the band adds to the selection without
                // duplicates.
                if (std::find(selection_.begin(), selection_.end(), h) == selection_.end())
                    selection_.push_back(h);
            }
        }
        bandFrom_.reset();
        return true;
    }
    if (!held_) {
        if (!in.GetMouseButtonDown(MouseButton::Left) || LevelEditor::PointerOverControl()) {
            // A click on empty ground lets go of the selection; a drag there pans and keeps it.
            if (in.GetMouseButtonUp(MouseButton::Left) &&
                LevelEditor::Unmoved(in.MousePosition(), pressedAt_))
                selection_.clear();
            return false;
        }
        pressedAt_ = in.MousePosition();
        if (in.GetKey(Key::LeftShift) || in.GetKey(Key::RightShift)) {
            bandFrom_ = mouse;
            return true;
        }
        held_ = HandleAt(editor, mouse);
        if (!held_) return false;  // a drag elsewhere pans
        const HandleRef ref{held_->kind, held_->index};
        // Pressing one of several selected handles drags them together; pressing any other makes
        // it the sole selection.
        group_ =
            selection_.size() > 1 && std::find(selection_.begin(), selection_.end(), ref) != selection_.end();
        if (!group_) selection_ = {ref};
        // The snapshot that later positions are computed from and that Cancel puts back.
        start_ = editor.Capture();
        placed_ = held_->at;
        return true;
    }
    if (group_) {
        // The whole selection moves by whole steps (half steps when a decoration leads).
        const Vec2 moved = mouse - held_->at;
        // With the mouse moved by (2.6, 0.2), a node leads by (3, 0) and a decoration by (2.5, 0).
        const Vec2 step = held_->kind == Kind::Decoration ? glm::round(moved * 2.f) / 2.f : glm::round(moved);
        // Applies the level again just when the snapped place has changed, not on each frame of
        // the drag.
        if (glm::distance(held_->at + step, placed_) > 1e-4f) {
            if (const std::optional<LevelData> out = MoveSelection(start_, Selected(start_), step)) {
                editor.Apply(*out);
                // Updated after an accepted move alone, so a refused place is tried again on the
                // next frame.
                placed_ = held_->at + step;
            }
        }
    } else {
        float radius = 0.f;
        if (const std::optional<Vec2> to = Snapped(editor, mouse, radius);
            to && glm::distance(*to, placed_) > 1e-4f) {
            if (const std::optional<LevelData> out = Moved(start_, *held_, *to, radius)) {
                editor.Apply(*out);
                placed_ = *to;
            }
        }
    }
    // Checked after the move, so the mouse position on the release frame still counts. The
    // selection is kept.
    if (!in.GetMouseButton(MouseButton::Left)) held_.reset();
    return true;
}

// Does nothing without a held handle, so callers need not check first.
void MoveTool::Cancel(LevelEditor& editor) {
    if (!held_) return;
    held_.reset();
    editor.Apply(start_);
}

std::optional<Vec2> MoveTool::Target(LevelEditor& editor) const {
    // During a drag this is the last accepted place, which can lag behind the mouse when a move is
    // refused.
    if (held_) return placed_;
    const std::optional<EditorHandle> h = HandleAt(editor, editor.GetMousePosition());
    return h ? std::optional<Vec2>(h->at) : std::nullopt;
}

}  // namespace Orvo

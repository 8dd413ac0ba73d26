// What the editor does to several handles at once, on the level as data: move them together,
// delete them, copy them out and paste them back in, and put a junction into a road. A handle is
// named as the state dump names it: its kind and its index in its list (a field corner counted
// through the fields in order).
//
//   const Selection picked = HandlesIn(data, {0, 0}, {8, 2});          // a row
//   if (auto moved = MoveSelection(data, picked, {0, 3})) data = *moved;
#pragma once

#include <optional>
#include <vector>

#include "editor/EditorHandles.h"
#include "level/LevelData.h"

namespace Orvo {

struct HandleRef {
    EditorHandle::Kind kind = EditorHandle::Kind::Node;
    int index = 0;
    bool operator==(const HandleRef&) const = default;
};
using Selection = std::vector<HandleRef>;

// The handles that can be moved (nodes, river points, field corners, decorations) inside the
// rectangle between `a` and `b`.
Selection HandlesIn(const LevelData& data, engine::Vec2 a, engine::Vec2 b);
// The handles of `selection` the level has, each with its place.
std::vector<EditorHandle> Resolve(const LevelData& data, const Selection& selection);

// Every selected handle moved by `delta`: a node takes its roads with it, an unselected
// neighbour of a moved field corner follows along its side. None where that would slant a road,
// a river run or a field side, shorten a bridge below its length, or put a node on another.
std::optional<LevelData> MoveSelection(const LevelData& data, const Selection& selection, engine::Vec2 delta);
// Without the selected nodes (and their roads), river points (those the river can lose without
// a slanted run), fields with a selected corner, and decorations.
LevelData DeleteSelection(const LevelData& data, const Selection& selection);
// The selected nodes with the roads between them, the fields whose every corner is selected and
// the decorations: a level of its own, without start or river.
LevelData CopySelection(const LevelData& data, const Selection& selection);
// `data` with `piece` added, moved by `offset`; a pasted node on a node of `data` is that node.
// `pasted` gets the handles it added.
LevelData Paste(const LevelData& data, const LevelData& piece, engine::Vec2 offset, Selection& pasted);
// The middle of `piece`'s handles.
std::optional<engine::Vec2> Middle(const LevelData& piece);
// Road `edge` cut in two by a new node on the grid point nearest its middle, its eggs shared by
// the halves' lengths and its height kept by the halves long enough for it. None for a road
// with no grid point inside it.
std::optional<LevelData> SplitRoad(const LevelData& data, int edge);

}  // namespace Orvo

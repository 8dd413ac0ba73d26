/*
 * Keeps a line of level states with current_ pointing into it; Undo and Redo only move that index,
 * while Record cuts the line after it and appends.
 */
#include "editor/EditHistory.h"

#include "level/LevelFile.h"

namespace Orvo {

void EditHistory::Reset(const LevelData& state) {
    states_.clear();
    states_.push_back({state, LevelFile::ToJson(state)});
    current_ = 0;
    MarkSaved();
}

void EditHistory::MarkSaved() {
    // A copy rather than an index, so it stays valid when old states are dropped.
    saved_ = states_.empty() ? nlohmann::json() : states_[current_].json;
}

bool EditHistory::AtSaved() const {
    return !states_.empty() && states_[current_].json == saved_;
}

bool EditHistory::Record(const LevelData& state) {
    nlohmann::json json = LevelFile::ToJson(state);
    if (!states_.empty() && states_[current_].json == json) return false;
    if (!states_.empty()) states_.resize(current_ + 1);
    states_.push_back({state, std::move(json)});
    if (states_.size() > kLimit) states_.erase(states_.begin());
    current_ = states_.size() - 1;
    return true;
}

const LevelData* EditHistory::Undo() {
    if (!CanUndo()) return nullptr;
    // Points into states_, so use it before the next Record or Reset.
    return &states_[--current_].data;
}

const LevelData* EditHistory::Redo() {
    if (!CanRedo()) return nullptr;
    return &states_[++current_].data;
}

}  // namespace Orvo

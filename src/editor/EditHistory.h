// The editor's undo and redo: the whole level as the modes hold it, kept once after every edit.
// A state equal to the current one is not kept again, and a new edit drops what could be redone.
// It knows the state last stored, so that going back to it reads as saved.
//
//   history.Reset(captured);            // a level was opened (and is as stored)
//   history.Record(captured);           // after an edit
//   if (const LevelData* back = history.Undo()) LoadModes(*back);
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "level/LevelData.h"

namespace Orvo {

class EditHistory {
public:
    static constexpr size_t kLimit = 200;  // states kept; the oldest go first

    void Reset(const LevelData& state);
    // False when `state` equals the current one.
    bool Record(const LevelData& state);
    // The state to go back or forth to; null when there is none.
    const LevelData* Undo();
    const LevelData* Redo();
    // The state kept last (or gone back to); null before Reset.
    const LevelData* Current() const { return states_.empty() ? nullptr : &states_[current_].data; }
    // The current state is the one stored.
    void MarkSaved();
    bool AtSaved() const;
    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < states_.size(); }

private:
    struct Entry {
        LevelData data;
        nlohmann::json json;
    };
    std::vector<Entry> states_;
    size_t current_ = 0;
    nlohmann::json saved_;
};

}  // namespace Orvo

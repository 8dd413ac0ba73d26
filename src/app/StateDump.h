// The running level's state as JSON, written at exit for scripted runs and tests:
// {"state", "eggCount", "levelEggCount", "tail", "earnedCoins", "bonus", "leader": [x, y, z],
//  "node", "frames", "screens": the open screens and popups bottom to top, "buttons": every visible,
//  interactable button as {"name", "screen", "rect": [x, y, w, h]} in window pixels from the top
//  left, "message": the message to the player showing, if any, "view": {"size": [W, H],
//  "playArea": [x, y, w, h], "leader": [x, y], "nodes": [[x, y], ...], "eggs": [[x, y], ...]} where
//  the view camera shows the leader, every node (in the level file's order) and every egg still on
//  the roads, in window pixels from the top left}. Without a level controller the
//  level's fields are left out and "state" is "none". While the level editor is open, "editor"
//  holds its mode, level and the level its modes assemble.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace app {

nlohmann::json GameplayState(long frames);
// False, with the reason in `error`, when the file cannot be written.
bool WriteStateDump(const std::string& path, long frames, std::string& error);

// The state every `every` frames, one JSON object a line, and the last at the end.
class StateDumpLines {
public:
    StateDumpLines(const std::string& path, long every);
    void Frame(long frames);
    void End(long frames);
    // Why the file could not be written, or "".
    const std::string& Error() const { return error_; }

private:
    void Write(long frames);

    std::string path_;
    long every_;
    long lastWritten_ = -1;
    std::string error_;
};

}  // namespace app

#include "app/WinningMoves.h"

#include "level/LevelFile.h"

namespace app {

const Swipes* WinningMoves::For(const Orvo::LevelData& level) {
    const std::string key = Orvo::LevelFile::ToJson(level).dump();
    auto found = solved_.find(key);
    if (found == solved_.end()) found = solved_.emplace(key, solve_ ? solve_(level) : std::nullopt).first;
    return found->second ? &*found->second : nullptr;
}

}  // namespace app

#include "level/LevelStore.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "level/CSVReader.h"
#include "level/LevelFile.h"

namespace Orvo {

namespace fs = std::filesystem;

LevelStore LevelStore::ForInstall(const fs::path& assetsRoot, const fs::path& dataFolder) {
    if (IsSourceCheckout(assetsRoot)) return {assetsRoot / "Levels", assetsRoot / "LevelList.csv"};
    if (dataFolder.empty()) throw LevelStoreError("there is no data folder to keep levels in");
    const fs::path folder = DesignerFolder(dataFolder);
    return {folder, folder / "LevelList.csv"};
}

bool LevelStore::IsSourceCheckout(const fs::path& assetsRoot) {
    std::error_code ec;
    const fs::path tree = fs::absolute(assetsRoot, ec).lexically_normal().parent_path();
    return !ec && fs::is_regular_file(tree / "CMakeLists.txt", ec) && fs::is_directory(tree / "src", ec);
}

fs::path LevelStore::DesignerFolder(const fs::path& dataFolder) {
    return dataFolder / "Levels";
}

fs::path LevelStore::PlayedDesignerFolder(const fs::path& assetsRoot, const fs::path& dataFolder) {
    if (dataFolder.empty() || IsSourceCheckout(assetsRoot)) return {};
    return DesignerFolder(dataFolder);
}

bool LevelStore::IsLevelName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == ',' || c == '"' || static_cast<unsigned char>(c) < 0x20 ||
            c == 0x7f)
            return false;
    }
    return true;
}

void LevelStore::CheckName(const std::string& name) {
    if (!IsLevelName(name)) throw LevelStoreError("\"" + name + "\" is not a level name");
}

void LevelStore::Write(const fs::path& file, const LevelData& data) {
    if (!engine::WriteFileAtomically(file, LevelFile::ToJson(data).dump(2) + "\n")) {
        throw LevelStoreError(file.string() + ": can not be written");
    }
}

void LevelStore::Save(const std::string& name, const LevelData& data) const {
    CheckName(name);
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) throw LevelStoreError(folder_.string() + ": can not be made: " + ec.message());
    Write(FileOf(name), data);
}

void LevelStore::AppendToList(const std::string& name) const {
    CheckName(name);
    std::string text;
    if (std::ifstream in{list_, std::ios::binary}) {
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    if (text.empty()) text = "Level\n";
    // The name goes into the list's "Level" column, whichever cell that is.
    size_t column = 0;
    CSVReader::LoadFromString(text.substr(0, text.find('\n') + 1),
                              [&](int32_t index, const std::vector<std::string>& line) {
                                  for (size_t k = 0; index == 0 && k < line.size(); ++k) {
                                      if (line[k] == "Level") column = k;
                                  }
                              });
    if (text.back() != '\n') text += '\n';
    text += std::string(column, ',') + name + "\n";
    std::error_code ec;
    fs::create_directories(list_.parent_path(), ec);
    if (!engine::WriteFileAtomically(list_, text))
        throw LevelStoreError(list_.string() + ": can not be written");
}

}  // namespace Orvo

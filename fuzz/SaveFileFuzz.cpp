// Fuzzes what a save file's bytes go through on loading. The first byte picks the way in: odd sends
// the rest through Security::Decrypt first (as the file is), even straight to the record's JSON
// reader (as a decrypted file would be), so the JSON reader is reached without guessing a cipher.
// A record that reads must survive its own repairs and read back the same from its JSON form.
// With its second bit set, the rest is also loaded as a save file: a file that was read is never
// taken for unreadable, and one that holds no save is kept aside whole.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "data/SaveSettings.h"
#include "data/Security.h"
#include "data/UserData.h"
#include "engine/KeptAside.h"

namespace {

void CheckRecord(std::string_view json) {
    Orvo::UserDataResult parsed = Orvo::ParseUserData(json);
    if (!parsed) return;
    Orvo::UserData& data = *parsed.data;
    Orvo::RepairUserData(data, "Hen");
    if (data.level < 1 || data.characterSkins.empty()) std::abort();
    const std::string written = data.ToJson();
    const Orvo::UserDataResult again = Orvo::ParseUserData(written);
    if (!again || again.data->ToJson() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0) return 0;
    fuzz::SilenceLog();
    const std::string_view rest(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    if (bytes[0] & 2) {
        const std::filesystem::path path = fuzz::WriteFile("save.dat", bytes + 1, size - 1);
        const Orvo::LoadedUserData loaded = Orvo::LoadUserData(path, Orvo::SaveSettings{}.passPhrase, "Hen",
                                                               std::chrono::system_clock::now());
        fuzz::Require(loaded.unreadable.empty());
        if (loaded.modifed) {
            const auto kept = engine::KeptAside(path);
            fuzz::Require(kept.size() == 1 && fuzz::Text(bytes + 1, size - 1) == [&] {
                std::ifstream in(kept[0], std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }());
        }
    }
    if (bytes[0] & 1) {
        const Orvo::SecurityResult opened = Orvo::Security::Decrypt(rest, Orvo::SaveSettings{}.passPhrase);
        if (opened) CheckRecord(*opened.text);
    } else {
        CheckRecord(rest);
    }
    return 0;
}

// Levels as links: every shipped level comes back from its link as it was, within the link lengths
// a browser and a chat take; a link cut, changed or made to hurt is refused by name.
#include "gameplay/LevelLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "data/Base64.h"
#include "level/LevelFile.h"

namespace Orvo {
namespace {

// Directory iteration has no fixed order, so the paths are sorted to visit the levels in the same
// order on each run.
std::vector<std::filesystem::path> ShippedLevels() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ORVO_SOURCE_ASSETS) + "/Levels"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(LevelLink, EveryShippedLevelComesBackFromItsLinkWithinTheLengthsLinksMayHave) {
    std::vector<size_t> lengths;
    for (const auto& file : ShippedLevels()) {
        SCOPED_TRACE(file.filename().string());
        const LevelData data = LevelFile::Load(file);
        const std::string link = LevelLink(data, "https://orvo.example/play/");
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(link.rfind("https://orvo.example/play/#level=", 0), 0u);
        const LevelLinkResult back = ReadLevelLink(link);
        ASSERT_TRUE(back.data) << back.error;
        // The levels are compared as the JSON text written for them, so a difference in what the
        // writer puts out shows here.
        EXPECT_EQ(LevelFile::ToJson(*back.data), LevelFile::ToJson(data));
        lengths.push_back(link.size());
    }
    // Without a length, back() would be undefined and size() - 1 below would wrap round.
    ASSERT_FALSE(lengths.empty());
    std::sort(lengths.begin(), lengths.end());
    EXPECT_LE(lengths.back(), 4000u);
    // This is the lower median: with 50 links it is index 24, so at least 25 of them fit in 2000
    // characters.
    EXPECT_LE(lengths[(lengths.size() - 1) / 2], 2000u);
}

TEST(LevelLink, RefusesCutChangedAndHostileLinksNamingThem) {
    const LevelData level = LevelFile::Load(std::string(ORVO_SOURCE_ASSETS) + "/Levels/lv050.json");
    const std::string link = LevelLink(level);
    const size_t start = link.find(kLinkMarker) + std::string(kLinkMarker).size();
    // The first cut leaves nothing after the marker, and the bound keeps the whole link out of the
    // loop.
    for (size_t cut = start; cut < link.size(); cut += 7) {
        const LevelLinkResult read = ReadLevelLink(link.substr(0, cut));
        ASSERT_FALSE(read.data) << cut;
        // The error must quote the start of the cut link, up to 40 characters, or all of it when
        // it is shorter.
        EXPECT_NE(read.error.find("The level link " + link.substr(0, std::min<size_t>(cut, 40))),
                  std::string::npos)
            << read.error;
    }
    std::string changed = link;
    // Swapping in A or B guarantees a different character that is still valid Base64, so the
    // refusal comes from the altered content and not from a bad letter.
    changed[start + 40] = changed[start + 40] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(ReadLevelLink(changed).data);

    // Claims of more than a level file may hold are refused before anything is unpacked.
    const std::vector<uint8_t> bomb = {1, 0x80, 0x80, 0x80, 0x40, 0xF0, 255, 255, 'a'};
    EXPECT_NE(ReadLevelLink("x#level=" + EncodeBase64Url(bomb)).error.find("too large"), std::string::npos);
    const std::vector<uint8_t> endless = {1, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
    EXPECT_NE(ReadLevelLink("x#level=" + EncodeBase64Url(endless)).error.find("damaged"), std::string::npos);
    // The added characters alone reach the limit, so the link is over it whatever its own length.
    EXPECT_NE(ReadLevelLink(link + std::string(kMostLinkCharacters, 'A')).error.find("too long"),
              std::string::npos);
    EXPECT_NE(ReadLevelLink("http://localhost:8080/").error.find("holds no level"), std::string::npos);
    EXPECT_NE(ReadLevelLink("x#level=AAAA").error.find("not a level of this game"), std::string::npos);
    // The asterisk is outside the URL-safe Base64 alphabet.
    EXPECT_NE(ReadLevelLink("x#level=AZgn8Ad7*").error.find("damaged"), std::string::npos);

    // Well packed but no level: the level file's reader names the field.
    LevelData broken = level;
    // LevelLink packs this edge without objecting, so the link itself is intact and the error has
    // to come from reading the level.
    broken.edges[0].begin = 999;
    const LevelLinkResult read = ReadLevelLink(LevelLink(broken));
    ASSERT_FALSE(read.data);
    EXPECT_NE(read.error.find("edges[0].begin"), std::string::npos) << read.error;
}

TEST(LevelLink, MessagesNameALongLinkByItsStartAndEnd) {
    // The address is dropped; the marker, the first 8 characters after it and the last 6 remain.
    EXPECT_EQ(LinkForPlayers("http://localhost:8080/#level=AZgn8Ad7ImRlY29yYXRpb25zIjpbeyJwb3Np"),
              "#level=AZgn8Ad7...Jwb3Np");
    EXPECT_EQ(LinkInMessages("http://localhost:8080/#level=AQID"), "http://localhost:8080/#level=AQID");
    const std::string shown = LinkInMessages("http://localhost:8080/#level=" + std::string(500, 'x') + "END");
    // The 532 characters shrink to 63: 48 from the start, 3 for the gap and 12 from the end. The
    // 33-character link above is shown whole.
    EXPECT_EQ(shown.size(), 48u + 3u + 12u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "END");
}

}  // namespace
}  // namespace Orvo

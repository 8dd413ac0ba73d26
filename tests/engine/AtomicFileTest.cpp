#include "engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

#include "TempFolder.h"
#include "engine/PlayersFiles.h"
#include "engine/PreferenceStore.h"

// The browser build flushes its storage from this hook, so every write through it must be heard,
// and a write that failed must not be.
TEST(AtomicFile, WrittenHookHearsEachWrittenFileAndNoFailedOne) {
    test::TempFolder dir;
    std::vector<std::filesystem::path> heard;
    engine::SetFileWrittenHook([&](const std::filesystem::path& path) { heard.push_back(path); });

    EXPECT_TRUE(engine::WriteFileAtomically(dir / "a.txt", "one"));
    engine::PreferenceStore prefs(dir / "prefs.json");
    prefs.SetInt("PlayCount", 3);
    EXPECT_FALSE(engine::WriteFileAtomically(dir / "missing" / "b.txt", "two"));
    engine::SetFileWrittenHook({});
    EXPECT_TRUE(engine::WriteFileAtomically(dir / "c.txt", "three"));

    EXPECT_EQ(heard, (std::vector<std::filesystem::path>{dir / "a.txt", dir / "prefs.json"}));
    EXPECT_EQ(test::ReadText(dir / "a.txt"), "one");
}

// A link planted where the temporary file used to go is never written through, and the file the
// write is for never becomes that link.
TEST(AtomicFile, APlantedLinkIsNeverFollowed) {
    test::TempFolder dir;
    test::WriteText(dir / "victim.txt", "keep me");
    std::filesystem::create_symlink(dir / "victim.txt", dir / "save.dat.tmp");
    EXPECT_TRUE(engine::WriteFileAtomically(dir / "save.dat", "progress"));
    EXPECT_EQ(test::ReadText(dir / "victim.txt"), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "save.dat"));
    EXPECT_EQ(test::ReadText(dir / "save.dat"), "progress");
    int temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        temporaries += entry.path().filename().string().starts_with("save.dat.tmp-");
    EXPECT_EQ(temporaries, 0);
}

// A file that is a link stays one, through a chain of links too: its final target is replaced
// atomically and keeps its access rights. Links in a loop are a failed write.
TEST(AtomicFile, AFileThatIsALinkStaysOneAndItsTargetIsReplaced) {
    namespace fs = std::filesystem;
    test::TempFolder dir;
    fs::create_directories(dir / "real");
    test::WriteText(dir / "real" / "save.dat", "old");
    fs::permissions(dir / "real" / "save.dat", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/save.dat", dir / "middle");
    fs::create_symlink(dir / "middle", dir / "save.dat");
    EXPECT_TRUE(engine::WriteFileAtomically(dir / "save.dat", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "save.dat"));
    EXPECT_TRUE(fs::is_symlink(dir / "middle"));
    EXPECT_EQ(test::ReadText(dir / "real" / "save.dat"), "new");
    EXPECT_EQ(fs::status(dir / "real" / "save.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    fs::create_symlink(dir / "loop", dir / "loop");
    EXPECT_FALSE(engine::WriteFileAtomically(dir / "loop", "x"));
    EXPECT_TRUE(fs::is_symlink(dir / "loop"));
}

// A save cut short by a crash leaves its temporary file behind, and with a fresh name each time
// nothing ever writes over it: the next game to hold the folder clears them, and only them. The
// folder may be the player's home: a file of theirs merely named alike is never touched.
TEST(AtomicFile, LeftoverTemporariesAreRemovedAndNothingElse) {
    test::TempFolder dir;
    const std::vector<std::string> files = {"save.dat", "prefs.json"};
    const std::vector<std::string> leftovers = {"save.dat.tmp-0a1b2c3d4e", "prefs.json.tmp-zzzzzzzzzz"};
    const std::vector<std::string> kept = {"save.dat",
                                           "save.dat.corrupt-20270102T101500Z",
                                           "notes.tmp-short",
                                           ".tmp-0a1b2c3d4e",
                                           "save.dat.tmp-0A1B2C3D4E",
                                           "save.dat.tmp-0a1b2c3d4e5",
                                           "thesis.doc.tmp-0123456789",
                                           "photo.jpg.tmp-2024backup",
                                           "analytics.log.tmp-0a1b2c3d4e"};
    for (const auto& name : leftovers) test::WriteText(dir / name, "half a save");
    for (const auto& name : kept) test::WriteText(dir / name, "keep");
    test::WriteText(dir / "victim.txt", "keep me");
    std::filesystem::create_symlink(dir / "victim.txt", dir / "save.dat.tmp-aaaaaaaaaa");
    std::filesystem::create_directory(dir / "prefs.json.tmp-bbbbbbbbbb");

    engine::RemoveLeftoverTemporaries(dir.Path(), files);

    for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(test::ReadText(dir / name), "keep") << name;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "save.dat.tmp-aaaaaaaaaa"));
    EXPECT_EQ(test::ReadText(dir / "victim.txt"), "keep me");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.json.tmp-bbbbbbbbbb"));
    // One of another user's is not the player's to remove.
    test::WriteText(dir / leftovers[0], "theirs");
    engine::SetPlayerIdForTests(::geteuid() + 1);
    engine::RemoveLeftoverTemporaries(dir.Path(), files);
    engine::SetPlayerIdForTests(std::nullopt);
    EXPECT_EQ(test::ReadText(dir / leftovers[0]), "theirs");
    engine::RemoveLeftoverTemporaries(dir / "missing", files);  // no folder: nothing to do, no throw
}

// In a folder others may write to, a link planted at the save once had the player's own notes
// replaced by the save. Links are followed only when they, and the file they reach, are the
// player's; what the game makes is the player's alone.
TEST(AtomicFile, AnotherUsersLinkIsNeverFollowedAndNewFilesArePrivate) {
    namespace fs = std::filesystem;
    test::TempFolder dir;
    test::WriteText(dir / "notes.txt", "the player's notes");
    fs::create_symlink(dir / "notes.txt", dir / "save.dat");
    engine::SetPlayerIdForTests(::geteuid() + 1);  // the link and the notes are now another user's
    EXPECT_FALSE(engine::WriteFileAtomically(dir / "save.dat", "progress"));
    EXPECT_FALSE(engine::FollowPlayersLinks(dir / "save.dat").refused.empty());
    engine::SetPlayerIdForTests(std::nullopt);
    EXPECT_EQ(test::ReadText(dir / "notes.txt"), "the player's notes");
    EXPECT_TRUE(fs::is_symlink(dir / "save.dat"));
    if (::geteuid() == 0) {  // the player's own link to another user's file
        ASSERT_EQ(::chown((dir / "notes.txt").c_str(), 65534, 65534), 0);
        EXPECT_FALSE(engine::WriteFileAtomically(dir / "save.dat", "progress"));
        EXPECT_EQ(test::ReadText(dir / "notes.txt"), "the player's notes");
    }
    EXPECT_TRUE(engine::WriteFileAtomically(dir / "prefs.json", "{}"));
    EXPECT_EQ(fs::status(dir / "prefs.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

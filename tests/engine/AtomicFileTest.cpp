#include "engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "TempFolder.h"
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

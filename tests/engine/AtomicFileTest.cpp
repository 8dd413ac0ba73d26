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

#include "engine/DataFolder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "TempFolder.h"
#include "engine/PlayersFiles.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or unsets it for nullopt) until the end of the scope.
class Environment {
public:
    Environment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~Environment() { previous_ ? ::setenv(name_, previous_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(DataFolder, AFolderMadeForThePlayerIsTheirsAlone) {
    test::TempFolder dir;
    const fs::path made = engine::ResolveDataFolder((dir / "new" / "orvo").string());
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
    // One given that was there already may be shared on purpose: it keeps its rights.
    fs::create_directories(dir / "shared");
    fs::permissions(dir / "shared", fs::perms::owner_all | fs::perms::group_all);
    engine::ResolveDataFolder((dir / "shared").string());
    EXPECT_EQ(fs::status(dir / "shared").permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_all);
    // The default one is made private even when it was there.
    const Environment xdg("XDG_DATA_HOME", dir.Path().string());
    fs::create_directories(dir / "orvo");
    fs::permissions(dir / "orvo", fs::perms::all);
    EXPECT_EQ(engine::ResolveDataFolder(), dir / "orvo");
    EXPECT_EQ(fs::status(dir / "orvo").permissions() & fs::perms::all, fs::perms::owner_all);
}

// Without HOME the folder is in the user's own home, never a shared one anybody could have made.
TEST(DataFolder, WithoutHomeItIsInTheUsersHomeFolder) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const Environment xdg("XDG_DATA_HOME", std::nullopt), home("HOME", std::nullopt);
    EXPECT_EQ(engine::DefaultDataFolder(), fs::path(user->pw_dir) / ".local" / "share" / "orvo");
}

TEST(DataFolder, TheDefaultFolderMustBeThePlayersOwn) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
    test::TempFolder dir;
    fs::create_directories(dir / "orvo");
    ASSERT_EQ(::chown((dir / "orvo").c_str(), 65534, 65534), 0);
    const Environment xdg("XDG_DATA_HOME", dir.Path().string());
    EXPECT_THROW(engine::ResolveDataFolder(), std::runtime_error);
}

// Anyone who may write into the folder may plant links and files for the game to write through.
TEST(DataFolder, AFolderOthersMayWriteIntoIsShared) {
    test::TempFolder dir;
    const struct {
        fs::perms perms;
        bool shared;
    } cases[] = {
        {fs::perms::owner_all, false},
        {fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, false},
        {fs::perms::owner_all | fs::perms::group_all, false},  // the player's own group
        {fs::perms::all, true},
        {fs::perms::all | fs::perms::sticky_bit, true},  // as /tmp is
        {fs::perms::owner_all | fs::perms::others_write | fs::perms::others_exec, true},
    };
    for (const auto& c : cases) {
        fs::permissions(dir.Path(), c.perms);
        EXPECT_EQ(!engine::SharedFolderReason(dir.Path()).empty(), c.shared) << int(c.perms);
    }
    fs::permissions(dir.Path(), fs::perms::owner_all);
    engine::SetPlayerIdForTests(::geteuid() + 1);
    EXPECT_NE(engine::SharedFolderReason(dir.Path()).find("belongs to another user"), std::string::npos);
    engine::SetPlayerIdForTests(std::nullopt);
    if (::geteuid() == 0) {  // a group of others
        ASSERT_EQ(::chown(dir.Path().c_str(), 0, 65534), 0);
        fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_all);
        EXPECT_NE(engine::SharedFolderReason(dir.Path()), "");
    }
}

// Two games on one folder: the second does not get it until the first lets go. Games in other
// folders (every test and soak in a folder of its own) never meet.
TEST(DataFolder, OneGameAtATimeHoldsAFolder) {
    test::TempFolder dir;
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    std::optional<engine::DataFolderLock> first(dir / "a");
    EXPECT_TRUE(first->Held());
    EXPECT_FALSE(engine::DataFolderLock(dir / "a").Held());
    EXPECT_TRUE(engine::DataFolderLock(dir / "b").Held());
    EXPECT_TRUE(engine::DataFolderLock(dir / "a").HeldElsewhere());
    EXPECT_NE(engine::DataFolderLock(dir / "a").Problem().find("another game"), std::string::npos);
    first.reset();
    EXPECT_TRUE(engine::DataFolderLock(dir / "a").Held());
}

// A lock that cannot be taken for another reason than a holder says so: the folder cannot be
// written. (A folder in place of the lock file stands for a read-only disk, and holds for root too.)
TEST(DataFolder, ALockThatCannotBeTakenIsNoOtherGame) {
    test::TempFolder dir;
    fs::create_directories(dir / engine::DataFolderLock::kFileName);
    const engine::DataFolderLock lock(dir.Path());
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.HeldElsewhere());
    EXPECT_NE(lock.Problem().find("cannot be written"), std::string::npos) << lock.Problem();
}

}  // namespace

#include "data/Profile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "core/CoreHooks.h"
#include "core/EventManager.h"
#include "data/McryptReference.h"
#include "data/ProfileFixture.h"
#include "data/SaveFile.h"
#include "data/ShopManager.h"
#include "engine/AtomicFile.h"
#include "engine/KeptAside.h"
#include "engine/PlayersFiles.h"

namespace Orvo {
namespace {

namespace fs = std::filesystem;
using Skins = std::vector<std::string>;
// Taken from the default settings, so files written or read directly here use the same key as the
// profile.
const std::string kPass = SaveSettings{}.passPhrase;

class ProfileTest : public test::ProfileFixture {
protected:
    Profile& Start() {
        Restart();
        return *Profile::Instance();
    }
    void FramesFor(double seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) Frame();
    }
    void Store(const std::string& json) { ASSERT_EQ(SaveFile::Write(SavePath(), json, kPass), std::nullopt); }
    // Files a save began beside the save file and never finished.
    int TemporaryFiles() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(SavePath().parent_path()))
            count += entry.path().filename().string().starts_with("save.dat.tmp");
        return count;
    }
    void ExpectFresh(const Profile& p, const std::string& why) {
        EXPECT_EQ(p.CoinAmount(), 0) << why;
        EXPECT_EQ(p.Level(), 1) << why;
        EXPECT_EQ(p.CharacterSkinName(), "hen") << why;
        EXPECT_EQ(p.Data().characterSkins, Skins{"hen"}) << why;
        ASSERT_NE(p.CharacterSkin(), nullptr) << why;
        EXPECT_EQ(p.CharacterSkin()->id, "hen") << why;
    }
};

struct Counter : engine::Object {
    int calls = 0;
    void On(void*) { ++calls; }
};

// Lowers the largest file this process may write, so a save fails part-way through its temporary file.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. A process may raise that again up to the hard limit without
    // special rights, which the destructor relies on.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit lowered = previous;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous); }

private:
    rlimit previous{};
};

TEST_F(ProfileTest, FirstRunSelectsAndOwnsTheFirstSkinAndIsWrittenNextFrame) {
    Profile& p = Start();
    ExpectFresh(p, "first run");
    EXPECT_EQ(p.CharacterPrice(), 120);
    EXPECT_TRUE(p.Modifed());
    // Starting writes nothing by itself; the first frame does.
    EXPECT_FALSE(fs::exists(SavePath()));
    Frame();
    EXPECT_FALSE(p.Modifed());
    ASSERT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(*SaveFile::Read(SavePath(), kPass).text,
              R"({"nCoins":0,"characterSkin":"hen","characterSkins":["hen"],"level":1})");
    EXPECT_EQ(logged, "");
}

TEST_F(ProfileTest, AChangeIsSavedAtOnceWhenTheGameGoesToTheBackground) {
    Profile& p = Start();
    Frame();
    p.SetCoinAmount(40);
    game->SetApplicationPaused(true);  // no next frame may come
    EXPECT_FALSE(p.Modifed());
    EXPECT_EQ(*SaveFile::Read(SavePath(), kPass).text,
              R"({"nCoins":40,"characterSkin":"hen","characterSkins":["hen"],"level":1})");
}

TEST_F(ProfileTest, TwoSavesOfOneStateDifferAndBothLoad) {
    Profile& p = Start();
    p.SetCoinAmount(25);
    p.AddCharacterSkin("duck");
    Frame();
    const std::string first = test::ReadText(SavePath());
    // The level is 1 already, but the setter marks the profile as changed all the same, which
    // forces a second save of the same state.
    p.SetLevel(1);
    Frame();
    const std::string second = test::ReadText(SavePath());
    EXPECT_NE(first, second);
    for (const std::string& text : {first, second}) {
        test::WriteText(SavePath(), text);
        const Profile& loaded = Start();
        EXPECT_EQ(loaded.CoinAmount(), 25);
        EXPECT_EQ(loaded.Data().characterSkins, (Skins{"hen", "duck"}));
        // The price follows the number of owned skins: 120 with one, 150 with two and 180 with
        // three in these tests.
        EXPECT_EQ(loaded.CharacterPrice(), 150);
        EXPECT_FALSE(loaded.Modifed());
    }
}

// The last byte of the second-to-last block lands on the padding length of the decrypted text.
std::string WithBadPadding(const std::string& sealed) {
    std::vector<uint8_t> bytes = test::FromBase64(sealed);
    // In CBC a flipped ciphertext bit flips the same bit in the next block's plain text. The 24
    // characters sealed here fill one block, so the 96 bytes are salt, IV and that block, and
    // index 63 is the last byte of the IV. A valid padding length of 1 to 32 becomes 129 to 160,
    // which is out of range every time.
    bytes[bytes.size() - 33] ^= 0x80;
    return test::ToBase64(bytes);
}

TEST_F(ProfileTest, UnreadableFilesLoadAFreshProfileThatIsSavedNextFrame) {
    const std::string good = test::ReferenceSeal(R"({"nCoins":500,"level":9})", kPass);
    const std::pair<const char*, std::string> cases[] = {
        {"bad padding", WithBadPadding(good)},
        {"bad Base64", "AAAA*AAA"},
        {"truncated", good.substr(0, good.size() / 2 / 4 * 4)},
        {"empty", ""},
        {"wrong pass phrase", test::ReferenceSeal(R"({"nCoins":500,"level":9})", kPass + "!")},
        {"bad JSON", test::ReferenceSeal(R"({"nCoins":500,)", kPass)},
        {"number beyond a double", test::ReferenceSeal(R"({"nCoins":1e9999})", kPass)},
    };
    for (const auto& [name, text] : cases) {
        test::WriteText(SavePath(), text);
        Profile& p = Start();
        ExpectFresh(p, name);
        EXPECT_TRUE(p.Modifed()) << name;
        Frame();
        EXPECT_TRUE(SaveFile::Read(SavePath(), kPass)) << name;
        ASSERT_FALSE(engine::KeptAside(SavePath()).empty()) << name;
        EXPECT_EQ(test::ReadText(engine::KeptAside(SavePath()).back()), text)
            << name << ": the old file is kept";
    }
}

// Whenever saving could destroy progress (a save the system would not give, a pass phrase not
// known, another game on the folder), the run saves nothing, leaves the file as it is, and the
// player hears of it once.
TEST_F(ProfileTest, WhenSavingCouldLoseProgressNothingIsSavedAndThePlayerIsToldOnce) {
    const std::string saved = test::ReferenceSeal(R"({"nCoins":999,"level":50})", "phrase");
    struct Case {
        const char* name;
        SaveSettings settings;
        std::function<void()> make;
        int32_t coins;  // loaded
    };
    const Case cases[] = {
        {"a folder where the save should be", {}, [&] { fs::create_directory(SavePath()); }, 0},
        {"the pass phrase is not known",
         {.passPhraseUnknown = "settings.json: not a JSON object"},
         [&] { test::WriteText(SavePath(), saved); },
         0},
        {"another game has the folder",
         {.passPhrase = "phrase",
          .readOnly = "another game has the data folder",
          .readOnlyMessage = "Open twice."},
         [&] { test::WriteText(SavePath(), saved); },
         999},
        {"another game has the folder, and the save is damaged",
         {.readOnly = "another game has the data folder", .readOnlyMessage = "Open twice."},
         [&] { test::WriteText(SavePath(), saved); },
         0},
    };
    for (const Case& c : cases) {
        fs::remove_all(SavePath());
        c.make();
        const auto contents = [&] {
            return fs::is_directory(SavePath()) ? "(a folder)" : test::ReadText(SavePath());
        };
        const std::string before = contents();
        Profile::UseSaveSettings(c.settings);
        Profile& p = Start();
        Profile::UseSaveSettings({});
        EXPECT_EQ(p.CoinAmount(), c.coins) << c.name;
        EXPECT_NE(p.NotSaving(), "") << c.name;
        EXPECT_NE(p.TakeMessageToPlayer(), "") << c.name;
        EXPECT_EQ(p.TakeMessageToPlayer(), "") << c.name << ": told once";
        p.SetCoinAmount(5);
        Frame();
        EXPECT_FALSE(p.Modifed()) << c.name;
        EXPECT_EQ(contents(), before) << c.name;
        EXPECT_TRUE(engine::KeptAside(SavePath()).empty()) << c.name;
        EXPECT_EQ(TemporaryFiles(), 0) << c.name;
    }
    // Once the pass phrase is known again, the save is there as it was.
    Profile::UseSaveSettings({.passPhrase = "phrase"});
    EXPECT_EQ(Start().CoinAmount(), 999);
    EXPECT_EQ(Profile::Instance()->Level(), 50);
    EXPECT_EQ(Profile::Instance()->NotSaving(), "");
    Profile::UseSaveSettings({});
}

// A save that is a link stays one, and what it points to is what the game saves.
TEST_F(ProfileTest, ASaveThatIsALinkKeepsSavingIntoItsTarget) {
    fs::create_directories(folder / "elsewhere");
    const fs::path target = folder / "elsewhere" / "progress.dat";
    fs::create_symlink(target, SavePath());
    Start().SetCoinAmount(12);
    Frame();
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_NE(SaveFile::Read(target, kPass).text->find("\"nCoins\":12"), std::string::npos);
    test::WriteText(target, "damaged");
    Profile& p = Start();
    EXPECT_EQ(p.CoinAmount(), 0);
    Frame();
    EXPECT_TRUE(fs::is_symlink(SavePath())) << "a damaged target is copied aside, the link stays";
    ASSERT_EQ(engine::KeptAside(SavePath()).size(), 1u);
    EXPECT_EQ(test::ReadText(engine::KeptAside(SavePath())[0]), "damaged");
    EXPECT_TRUE(SaveFile::Read(target, kPass));
}

TEST_F(ProfileTest, LoadingRepairsLevelAndSkinsWithoutMarkingTheProfileDirty) {
    struct Case {
        const char* json;
        std::string skin;
        Skins owned;
        int level;
        std::string shown;  // the catalogue entry the profile resolves to
    };
    // A missing or empty list of owned skins receives the selected one, and levels below 1 become
    // 1. Without a selection the first skin of the catalogue is chosen, yet it is not added to a
    // list that already has entries. An unknown id keeps its name and ownership while the skin
    // shown falls back to "hen".
    const Case cases[] = {
        {R"({"nCoins":4,"characterSkin":"duck","level":3})", "duck", {"duck"}, 3, "duck"},
        {R"({"characterSkin":"duck","characterSkins":[],"level":0})", "duck", {"duck"}, 1, "duck"},
        {R"({"characterSkins":["duck"],"level":-7})", "hen", {"duck"}, 1, "hen"},
        {R"({"characterSkin":"zebra","characterSkins":["zebra"]})", "zebra", {"zebra"}, 1, "hen"},
    };
    for (const Case& c : cases) {
        Store(c.json);
        const Profile& p = Start();
        EXPECT_EQ(p.CharacterSkinName(), c.skin) << c.json;
        EXPECT_EQ(p.Data().characterSkins, c.owned) << c.json;
        EXPECT_EQ(p.Level(), c.level) << c.json;
        ASSERT_NE(p.CharacterSkin(), nullptr);
        EXPECT_EQ(p.CharacterSkin()->id, c.shown) << c.json;
        // Repairs stay in memory until some other change causes a save.
        EXPECT_FALSE(p.Modifed()) << c.json;
    }
}

TEST_F(ProfileTest, AnOwnedIdOwnsEveryIdItContains) {
    Store(R"({"characterSkin":"hen","characterSkins":["hen","duckling"]})");
    Profile& p = Start();
    EXPECT_TRUE(p.CharacterSkinOwned("duck")) << "never bought, but \"duckling\" contains it";
    EXPECT_TRUE(p.CharacterSkinOwned("uck"));
    EXPECT_FALSE(p.CharacterSkinOwned("Duck")) << "ordinal comparison";
    // Two owned ids cover all three entries of the catalogue through the substring rule.
    EXPECT_TRUE(ShopManager::Instance()->IsFullUnlock());
    // Counts as owned already, so nothing is added and no save is due.
    p.AddCharacterSkin("duck");
    EXPECT_EQ(p.CharacterSkinAmount(), 2);
    EXPECT_FALSE(p.Modifed());

    Store(R"({"characterSkin":"hen","characterSkins":["hen","duck"]})");
    Profile& q = Start();
    // The rule works one way only: "duck" does not contain "duckling".
    EXPECT_FALSE(q.CharacterSkinOwned("duckling"));
    EXPECT_FALSE(ShopManager::Instance()->IsFullUnlock());
    q.AddCharacterSkin("duckling");
    EXPECT_TRUE(q.Modifed());
    EXPECT_EQ(q.CharacterPrice(), 180);
    EXPECT_TRUE(ShopManager::Instance()->IsFullUnlock());
}

TEST_F(ProfileTest, ChangesOfOneFrameAreSavedOnceAndEachIsAnnounced) {
    Profile& p = Start();
    // Writes the first-run save now, so that what follows counts only the changes made below.
    Frame();
    Counter coins, skins;
    EventManager& bus = *EventManager::Instance();
    bus.Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Counter::On>(&coins));
    bus.Subscribe(EventType::CharacterSkinChanged, EventHandler::Bind<&Counter::On>(&skins));

    p.SetCoinAmount(10);
    p.SetCoinAmount(-3);            // stored as it is
    p.SetCharacterSkinName("hen");  // announced although unchanged
    p.SetLevel(4);                  // saved, not announced
    Frame();
    EXPECT_EQ(*SaveFile::Read(SavePath(), kPass).text,
              R"({"nCoins":-3,"characterSkin":"hen","characterSkins":["hen"],"level":4})");
    // With the file gone, any further save would show by bringing it back.
    fs::remove(SavePath());
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_FALSE(fs::exists(SavePath())) << "one save for the frame's changes, none after";
    EXPECT_EQ(coins.calls, 2);
    EXPECT_EQ(skins.calls, 1);

    p.SetCharacterSkinName("duck");
    EXPECT_EQ(p.CharacterSkin()->id, "duck");
    EXPECT_EQ(p.CharacterSkinAmount(), 1) << "selecting does not add to the owned skins";
}

TEST_F(ProfileTest, AFailedSaveKeepsTheChangeAndIsLoggedOnce) {
    Profile& p = Start();
    p.SetCoinAmount(5);
    Frame();
    std::signal(SIGXFSZ, SIG_IGN);
    {
        const FileSizeLimit limit(64);
        p.SetCoinAmount(7);
        Frame();
        Frame();
    }
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(p.Modifed());
    EXPECT_EQ(SaveFile::Read(SavePath(), kPass).text->find("\"nCoins\":5"), 1u) << "the old save is whole";
    EXPECT_EQ(TemporaryFiles(), 0);
    EXPECT_EQ(logged.find("Profile not saved"), logged.rfind("Profile not saved")) << logged;
    EXPECT_NE(logged.find(SavePath().string() + ": cannot be written"), std::string::npos) << logged;
    EXPECT_EQ(logged.find(kPass), std::string::npos);
    FramesFor(Profile::kFirstRetryDelay);
    EXPECT_FALSE(p.Modifed());
    EXPECT_EQ(Start().CoinAmount(), 7);
}

// Each step of a save failing in turn, as a failing disk would: the previous or the new progress
// loads, the failure is logged once, and the retries come ever later, not every frame.
TEST_F(ProfileTest, AFailingStepOfASaveLosesNoProgressAndIsRetriedEverLater) {
    using engine::WriteStep;
    for (const WriteStep failing :
         {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename, WriteStep::FolderFlush}) {
        SCOPED_TRACE("failing step " + std::to_string(int(failing)));
        fs::remove(SavePath());
        Profile& p = Start();
        p.SetCoinAmount(5);
        Frame();
        logged.clear();
        int attempts = 0;
        const engine::WriteFault previous = engine::SetWriteFault([&](WriteStep step) {
            attempts += step == WriteStep::Create;
            return step == failing;
        });
        p.SetCoinAmount(7);
        FramesFor(10.0);  // tries at 0, 0.5, 1.5, 3.5 and 7.5 s
        engine::SetWriteFault(previous);
        EXPECT_EQ(attempts, 5);
        EXPECT_EQ(logged.find("Profile not saved"), logged.rfind("Profile not saved")) << logged;
        EXPECT_NE(logged.find("Profile not saved"), std::string::npos) << logged;
        EXPECT_TRUE(p.Modifed());
        EXPECT_EQ(TemporaryFiles(), 0);
        const LoadedUserData onDisk = LoadUserData(SavePath(), kPass, "hen", {});
        EXPECT_FALSE(onDisk.modifed) << "a save is on disk and reads";
        EXPECT_EQ(onDisk.data.nCoins, failing == WriteStep::FolderFlush ? 7 : 5);

        FramesFor(Profile::kLongestRetryDelay);  // the disk is well again
        EXPECT_FALSE(p.Modifed());
        EXPECT_NE(logged.find("Profile saved again"), std::string::npos) << logged;
        EXPECT_EQ(Start().CoinAmount(), 7);
    }
}

// In a folder others may write to, another user's link at the save once had the player's notes
// read as a damaged save, copied aside for all to read, and replaced by the save.
TEST_F(ProfileTest, AnotherUsersLinkAtTheSaveIsNeitherReadNorWrittenThrough) {
    const fs::path notes = folder / "notes.txt";
    test::WriteText(notes, "the player's notes");
    fs::create_symlink(notes, SavePath());
    engine::SetPlayerIdForTests(::geteuid() + 1);
    Profile& p = Start();
    EXPECT_NE(p.NotSaving(), "");
    EXPECT_NE(p.TakeMessageToPlayer(), "");
    p.SetCoinAmount(5);
    Frame();
    engine::SetPlayerIdForTests(std::nullopt);
    EXPECT_EQ(test::ReadText(notes), "the player's notes");
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_TRUE(engine::KeptAside(SavePath()).empty());
}

// A damaged save behind a link, on a full disk: keeping it aside failed, and once space returned a
// fresh profile's level 1 was saved over the only copy.
TEST_F(ProfileTest, ADamagedSaveThatCannotBeKeptAsideIsNeverSavedOver) {
    fs::create_directories(folder / "elsewhere");
    const fs::path target = folder / "elsewhere" / "progress.dat";
    const std::string damaged(4000, 'A');  // Base64, but no save
    test::WriteText(target, damaged);
    fs::create_symlink(target, SavePath());
    const engine::WriteFault previous = engine::SetWriteFault([](engine::WriteStep) { return true; });
    Profile& p = Start();
    engine::SetWriteFault(previous);
    EXPECT_NE(p.NotSaving(), "");
    EXPECT_NE(p.TakeMessageToPlayer(), "");
    p.SetCoinAmount(5);
    FramesFor(1.0);
    EXPECT_EQ(test::ReadText(target), damaged);
    EXPECT_TRUE(engine::KeptAside(SavePath()).empty()) << "no partial copy is left";
}

// A full disk is told to the player once, however long it lasts; a change waiting for its retry
// is written when the game closes.
TEST_F(ProfileTest, AFailedSaveIsToldOnceAndWrittenWhenTheGameCloses) {
    Profile& p = Start();
    std::vector<std::string> toasts;
    CoreHooks::Current().showToast = [&](const std::string& text) { toasts.push_back(text); };
    const engine::WriteFault previous = engine::SetWriteFault([](engine::WriteStep) { return true; });
    p.SetCoinAmount(5);
    FramesFor(2.0);
    p.SetCoinAmount(6);
    engine::PreferenceStore::Current().SetInt("PlayCount", 3);
    FramesFor(2.0);
    engine::SetWriteFault(previous);
    EXPECT_EQ(toasts, std::vector<std::string>{Profile::kSaveFailedMessage});
    EXPECT_TRUE(p.Modifed());
    game.reset();  // closed before the retry
    EXPECT_NE(SaveFile::Read(SavePath(), kPass).text->find("\"nCoins\":6"), std::string::npos);
    EXPECT_EQ(engine::PreferenceStore(folder / "data" / "prefs.json").GetInt("PlayCount"), 3);
}

// The coins of a win were lost when the game closed before the complete screen: the level had
// advanced, the reward was to be paid seconds later. It is owed in the same save, paid once.
TEST_F(ProfileTest, ARewardOwedByAWinIsPaidAtTheNextStartAndNeverTwice) {
    Profile& p = Start();
    p.SetLevel(12);
    p.AdvanceLevel();
    Frame();
    EXPECT_EQ(p.Level(), 13);
    EXPECT_EQ(p.Data().owedReward, 25);
    EXPECT_EQ(Start().CoinAmount(), 25);
    Frame();
    EXPECT_EQ(Start().CoinAmount(), 25);
    EXPECT_EQ(Profile::Instance()->Level(), 13);
    Profile::Instance()->AdvanceLevel();
    EXPECT_EQ(Profile::Instance()->PayOwedReward(), 25);  // the complete screen
    EXPECT_EQ(Profile::Instance()->PayOwedReward(), 0);
    Frame();
    EXPECT_EQ(Start().CoinAmount(), 50);
}

TEST_F(ProfileTest, ACrashWhileSavingLeavesThePreviousSave) {
    Profile& p = Start();
    p.SetCoinAmount(5);
    Frame();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The kernel kills this process for exceeding the limit in the middle of the write.
        const FileSizeLimit limit(100);
        p.SetCoinAmount(7);
        Frame();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    ASSERT_EQ(TemporaryFiles(), 1);
    for (const auto& entry : fs::directory_iterator(SavePath().parent_path())) {
        if (entry.path().filename().string().starts_with("save.dat.tmp-")) {
            EXPECT_EQ(entry.file_size(), 100u) << "half a save was written";
        }
    }
    EXPECT_EQ(Start().CoinAmount(), 5);
    Frame();
    EXPECT_FALSE(Profile::Instance()->Modifed());
}

TEST_F(ProfileTest, ThePassPhraseIsASetting) {
    // Set before Start, as the profile of the next engine takes it from there.
    Profile::UseSaveSettings({.passPhrase = "another phrase"});
    Start().SetCoinAmount(9);
    Frame();
    EXPECT_EQ(Start().CoinAmount(), 9);
    // The setting outlives the engine, so it is put back for the tests that follow.
    Profile::UseSaveSettings({});
    EXPECT_TRUE(SaveFile::Read(SavePath(), "another phrase"));
    // A wrong key still passes the padding check about once in 256 tries, never with the record.
    const SecurityResult withDefault = SaveFile::Read(SavePath(), kPass);
    EXPECT_TRUE(!withDefault || withDefault.text->find("\"nCoins\":9") == std::string::npos);
}

TEST_F(ProfileTest, WithoutADataFolderTheProfileLivesInMemory) {
    // An engine of its own with no data folder; the fixture's game is never started here.
    engine::Engine memoryOnly({.assetsRoot = folder / "assets", .seed = 1});
    Profile& p = *Profile::Instance();
    EXPECT_TRUE(p.SavePath().empty());
    p.SetCoinAmount(3);
    memoryOnly.Step(0.1f);
    // The frame clears the mark although there is no file to write, so the profile does not keep
    // trying.
    EXPECT_FALSE(p.Modifed());
    EXPECT_EQ(p.CoinAmount(), 3);
}

}  // namespace
}  // namespace Orvo

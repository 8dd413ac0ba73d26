/*
 * Checks the save file at two levels: SaveFile's own Write and Read, and, where ORVO_SAVE_TOOL is
 * defined, the command-line tool run as a separate process. Files sealed by the reference stand
 * beside files the code wrote itself, so reading is not tested only against its own writing. The
 * tool test is one long sequence over the same few files, and its steps rely on what earlier ones
 * left there.
 */
#include "data/SaveFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "TempFolder.h"
#include "data/McryptReference.h"
#include "data/SaveSettings.h"
#include "engine/DataFolder.h"

using Orvo::SaveFile;
using Orvo::SecurityResult;
namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // The default pass phrase, which is also what the tool uses when it is run without --pass.
    const std::string pass = Orvo::SaveSettings{}.passPhrase;
    // Compact and in this key order because the tool test compares it byte for byte with what the
    // tool makes of loosely spaced input.
    const std::string json = R"({"nCoins":3,"characterSkin":"duck","characterSkins":["duck"],"level":2})";
};

TEST_F(SaveFileTest, WrittenFileReadsBackAndIsOneLineOfBase64) {
    const fs::path path = folder / "save.dat";
    ASSERT_EQ(SaveFile::Write(path, json, pass), std::nullopt);
    const std::string text = test::ReadText(path);
    // A line break is not in the set, so even one at the end of the file fails the test.
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
    const SecurityResult read = SaveFile::Read(path, pass);
    // Stops the test here on failure, since the text below is dereferenced and must exist.
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(*read.text, json);
}

TEST_F(SaveFileTest, ErrorsNameTheFileAndTheReason) {
    const fs::path good = folder / "good.dat", garbage = folder / "garbage.dat", empty = folder / "empty.dat";
    test::WriteText(good, test::ReferenceSeal(json, pass));
    test::WriteText(garbage, "not a save file");
    test::WriteText(empty, "");
    struct Case {
        fs::path path;
        std::string pass;
        std::string reason;
    };
    // The rows fail at successive stages: finding the file, decoding, length, padding. The spaces
    // in the garbage text are not Base64, while an empty file gets past decoding and is refused
    // for its length.
    const Case cases[] = {
        {folder / "missing.dat", pass, "no such file"},
        {folder.Path(), pass, "not a file"},
        {garbage, pass, "not Base64"},
        {empty, pass, "too short"},
        {good, "another pass", "bad padding"},
    };
    for (const Case& c : cases) {
        const SecurityResult read = SaveFile::Read(c.path, c.pass);
        EXPECT_FALSE(read);
        // Searching backwards from position 0 can match only at the very start, so the message has
        // to begin with the path.
        EXPECT_EQ(read.error.rfind(c.path.string() + ": ", 0), 0u) << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
    EXPECT_NE(SaveFile::Write(folder / "no-such-folder" / "save.dat", json, pass), std::nullopt);
}

#ifdef ORVO_SAVE_TOOL
// The command line, end to end: encode from a JSON file, decode it back, and the exit statuses.
TEST_F(SaveFileTest, ToolEncodesAndDecodes) {
    // The command goes through the shell, which is what makes the redirections work; paths are not
    // quoted, so the temporary folder's path must contain no spaces. A tool that did not exit
    // normally gives -1, which matches none of the expected statuses.
    auto run = [&](const std::string& arguments) {
        const int status = std::system((std::string(ORVO_SAVE_TOOL) + " " + arguments).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string in = (folder / "in.json").string(), save = (folder / "save.dat").string(),
                      out = (folder / "out.json").string(), err = (folder / "err.txt").string();
    test::WriteText(
        in,
        "{ \"nCoins\": 3,\n  \"characterSkin\": \"duck\", \"characterSkins\": [\"duck\"], \"level\": 2 }\n");
    ASSERT_EQ(run("encode " + save + " --pass secret < " + in), 0);
    ASSERT_EQ(run("decode " + save + " --pass secret > " + out), 0);
    EXPECT_EQ(test::ReadText(out), json + "\n");
    // Without a file name the sealed text goes to standard output, and the shell puts it into the
    // file.
    ASSERT_EQ(run("encode < " + in + " > " + save), 0);
    EXPECT_EQ(*SaveFile::Read(save, pass).text, json);

    test::WriteText(save, test::ReferenceSeal(json, pass));
    EXPECT_EQ(run("decode " + save + " --pass wrong 2> " + err), 1);
    EXPECT_NE(test::ReadText(err).find(save + ": bad padding"), std::string::npos) << test::ReadText(err);
    test::WriteText(in, "{\"nCoins\": ");
    EXPECT_EQ(run("encode " + save + " < " + in + " 2> " + err), 1);
    EXPECT_NE(test::ReadText(err).find("not JSON"), std::string::npos) << test::ReadText(err);
    EXPECT_EQ(*SaveFile::Read(save, pass).text, json) << "a failed encode must leave the file alone";
    // Valid input again, so the refusals below come from the lock and not from the JSON.
    test::WriteText(in, json);
    {
        const engine::DataFolderLock game(folder.Path());
        EXPECT_EQ(run("encode " + save + " < " + in + " 2> " + err), 1);
        EXPECT_NE(test::ReadText(err).find("a game is running on"), std::string::npos) << test::ReadText(err);
    }
    // Through a link, the game that holds the folder of the real file is the one that saves over it.
    fs::create_directories(folder / "game");
    // The link's target does not exist yet, so the tool has to resolve a dangling link to find the
    // folder to check.
    fs::create_symlink(folder / "game" / "save.dat", folder / "link.dat");
    {
        const engine::DataFolderLock game(folder / "game");
        EXPECT_EQ(run("encode " + (folder / "link.dat").string() + " < " + in + " 2> " + err), 1);
        EXPECT_NE(test::ReadText(err).find("a game is running on " + (folder / "game").string()),
                  std::string::npos)
            << test::ReadText(err);
        EXPECT_FALSE(fs::exists(folder / "game" / "save.dat"));
    }
    // The lock ended with its scope, so the same command now succeeds and creates the real file
    // behind the link.
    EXPECT_EQ(run("encode " + (folder / "link.dat").string() + " < " + in), 0);
    EXPECT_EQ(*SaveFile::Read(folder / "game" / "save.dat", pass).text, json);
    // Status 2 is for a wrong command line, here a missing file name and then an unknown command;
    // 1 is for work that failed.
    EXPECT_EQ(run("decode 2> " + err), 2);
    EXPECT_EQ(run("transcode " + save + " 2> " + err), 2);
}
#endif

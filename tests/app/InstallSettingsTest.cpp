/*
 * Checks LoadInstallSettings against real temporary folders. Each test writes a settings.json, or
 * something else that stands for one, loads the folder and compares the result with the
 * compiled-in defaults. Every load reads the folder afresh, so a test can change the file between
 * two calls. The later tests also hold a LogCapture while loading, because a bad file must do two
 * things at once: fall back to defaults and report why.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LogCapture.h"
#include "TempFolder.h"
#include "app/InstallSettings.h"

namespace app {
namespace {

TEST(InstallSettings, DefaultsUnlessTheFileSaysOtherwise) {
    test::TempFolder dir;
    EXPECT_EQ(LoadInstallSettings(dir.Path()).save.passPhrase, "Kwol7395");
    EXPECT_EQ(LoadInstallSettings(dir.Path()).adAppKey, "4f1ac07b");
    test::WriteText(dir / "settings.json", R"({"savePassPhrase": "another", "adAppKey": "k3y"})");
    EXPECT_EQ(LoadInstallSettings(dir.Path()).save.passPhrase, "another");
    EXPECT_EQ(LoadInstallSettings(dir.Path()).adAppKey, "k3y");
}

TEST(InstallSettings, TheLinksComeFromTheFileBesideThePassPhrase) {
    test::TempFolder dir;
    const Orvo::LinkSettings defaults;
    // The default ends in another id than the file below gives, so the match on storePage can only
    // come from the file.
    EXPECT_TRUE(defaults.storePage.ends_with("id=com.orvo.game"));
    test::WriteText(dir / "settings.json", R"({"storePage": "https://store.example/app?id=org.test.game",
        "socialApp": "social://page/7", "socialWeb": "https://social.example/orvo",
        "shareBase": "https://orvo.example/play/"})");
    EXPECT_EQ(LoadInstallSettings(dir.Path()).shareBase, "https://orvo.example/play/");
    const Orvo::LinkSettings links = LoadInstallSettings(dir.Path()).links;
    EXPECT_EQ(links.storePage, "https://store.example/app?id=org.test.game");
    EXPECT_EQ(links.socialApp, "social://page/7");
    EXPECT_EQ(links.socialWeb, "https://social.example/orvo");
}

// Each text breaks exactly one thing, and the load must still return usable settings with one
// error logged. The error names the file and the offending field but leaves out the compiled-in
// phrase and key.
TEST(InstallSettings, AMalformedFileNamesItselfAndTheFieldButNeverTheSecret) {
    test::TempFolder dir;
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not a JSON object"},
        {R"({"savePassPhrase": 7})", "savePassPhrase must be a non-empty string"},
        {R"({"adAppKey": ""})", "adAppKey must be a non-empty string"},
        {R"({"storePage": "https://play.google.com/store/apps/details?id="})", "storePage must be"},
        {R"({"storePage": "javascript:alert(1)?id=x"})", "storePage must be"},
        {R"({"socialApp": "https://example.com"})", "socialApp must be"},
        {R"({"socialWeb": "file:///etc/passwd"})", "socialWeb must be"},
        {R"({"shareBase": "https://orvo.example/#level="})", "shareBase must be"},
        {R"({"shareBase": "ftp://orvo.example/"})", "shareBase must be"},
    };
    for (auto [text, error] : cases) {
        test::WriteText(dir / "settings.json", text);
        // A capture made anew for each case keeps the count of errors below at one per load.
        LogCapture log;
        const InstallSettings settings = LoadInstallSettings(dir.Path());
        EXPECT_EQ(settings.save.passPhrase, "Kwol7395");
        // Only what says nothing of the pass phrase keeps the save from being read.
        const bool phraseUnknown =
            std::string(text) == "{" || std::string(text).find("savePassPhrase") != std::string::npos;
        // Only the first two cases count as unknown: "{" cannot be parsed at all, and the number 7
        // is no pass phrase. A bad adAppKey or link is an error too, yet it leaves
        // passPhraseUnknown empty.
        EXPECT_EQ(!settings.save.passPhraseUnknown.empty(), phraseUnknown) << text;
        EXPECT_EQ(settings.adAppKey, "4f1ac07b");
        EXPECT_EQ(settings.links.storePage, Orvo::LinkSettings().storePage);
        EXPECT_EQ(settings.shareBase, Orvo::kDefaultShareBase);
        const auto errors = log.Lines(engine::LogLevel::Error);
        // This has to be fatal, since errors[0] is read next and an empty list has no first
        // element.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("settings.json"), std::string::npos);
        EXPECT_NE(errors[0].find(error), std::string::npos);
        EXPECT_EQ(errors[0].find("Kwol7395"), std::string::npos);
        EXPECT_EQ(errors[0].find("4f1ac07b"), std::string::npos);
    }
}

// What is there but cannot be used leaves the pass phrase unknown, so the save is not opened with
// the compiled-in one; what is not there at all is a plain install.
TEST(InstallSettings, AFileThatCannotBeUsedLeavesThePassPhraseUnknown) {
    // One state of the folder: make builds it, and reason is a piece of the text expected in
    // passPhraseUnknown.
    struct Case {
        const char* name;
        std::function<void(const test::TempFolder&)> make;
        const char* reason;  // empty: the pass phrase is known
    };
    const Case cases[] = {
        {"no file", [](const test::TempFolder&) {}, ""},
        {"a trailing comma",
         [](const test::TempFolder& dir) {
             test::WriteText(dir / "settings.json", R"({"savePassPhrase": "p",})");
         },
         "settings.json: not a JSON object"},
        {"a folder",
         [](const test::TempFolder& dir) { std::filesystem::create_directory(dir / "settings.json"); },
         "settings.json: "},
        {"an empty pass phrase",
         [](const test::TempFolder& dir) {
             test::WriteText(dir / "settings.json", R"({"savePassPhrase": ""})");
         },
         "savePassPhrase must be a non-empty string"},
        {"a browser that could not fetch it",
         [](const test::TempFolder& dir) { test::WriteText(dir / "settings.json.unavailable", "HTTP 503"); },
         "could not be fetched (HTTP 503)"},
    };
    for (const Case& c : cases) {
        // Each case needs its own folder, because a directory named settings.json would stand in
        // the way of a later text file.
        test::TempFolder dir;
        c.make(dir);
        LogCapture log;
        const InstallSettings settings = LoadInstallSettings(dir.Path());
        // Looks at the first character: an empty reason starts with the terminating zero and takes
        // the other branch.
        if (*c.reason) {
            EXPECT_NE(settings.save.passPhraseUnknown.find(c.reason), std::string::npos)
                << c.name << ": " << settings.save.passPhraseUnknown;
            EXPECT_FALSE(log.Lines(engine::LogLevel::Error).empty()) << c.name;
        } else {
            EXPECT_EQ(settings.save.passPhraseUnknown, "") << c.name;
            // A missing file is normal, so nothing may be logged at any level, not just no error.
            EXPECT_TRUE(log.entries.empty()) << c.name;
        }
    }
}

}  // namespace
}  // namespace app

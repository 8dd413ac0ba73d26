/*
 * Checks how LoadInstallSettings combines built-in defaults with a settings.json in the given
 * folder. Each test writes that file into its own temporary folder and loads it afresh. A rejected
 * file leaves the defaults in force and logs one error.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "app/InstallSettings.h"

namespace app {
namespace {

TEST(InstallSettings, DefaultsUnlessTheFileSaysOtherwise) {
    test::TempFolder dir;
    // The folder is still empty here, so a missing file simply means the defaults.
    EXPECT_EQ(LoadInstallSettings(dir.Path()).save.passPhrase, "Kwol7395");
    EXPECT_EQ(LoadInstallSettings(dir.Path()).adAppKey, "4f1ac07b");
    test::WriteText(dir / "settings.json", R"({"savePassPhrase": "another", "adAppKey": "k3y"})");
    // Each load reads the file again, so the text written just above takes effect without any
    // reset.
    EXPECT_EQ(LoadInstallSettings(dir.Path()).save.passPhrase, "another");
    EXPECT_EQ(LoadInstallSettings(dir.Path()).adAppKey, "k3y");
}

TEST(InstallSettings, TheLinksComeFromTheFileBesideThePassPhrase) {
    test::TempFolder dir;
    const Orvo::LinkSettings defaults;
    // Looks at the defaults themselves, which the file written next replaces in all three links.
    EXPECT_TRUE(defaults.storePage.ends_with("id=com.orvo.game"));
    test::WriteText(dir / "settings.json", R"({"storePage": "https://store.example/app?id=org.test.game",
        "socialApp": "social://page/7", "socialWeb": "https://social.example/orvo"})");
    const Orvo::LinkSettings links = LoadInstallSettings(dir.Path()).links;
    EXPECT_EQ(links.storePage, "https://store.example/app?id=org.test.game");
    EXPECT_EQ(links.socialApp, "social://page/7");
    EXPECT_EQ(links.socialWeb, "https://social.example/orvo");
}

// The links are checked for their form as well as their type: a store page needs an id after
// `id=`, and having one doesn't excuse a `javascript:` scheme. An https address is refused as the
// app link, and a `file:` one as the web link.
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
    };
    for (auto [text, error] : cases) {
        test::WriteText(dir / "settings.json", text);
        // Created anew for each case, so the count below covers this load only.
        LogCapture log;
        const InstallSettings settings = LoadInstallSettings(dir.Path());
        EXPECT_EQ(settings.save.passPhrase, "Kwol7395");
        EXPECT_EQ(settings.adAppKey, "4f1ac07b");
        EXPECT_EQ(settings.links.storePage, Orvo::LinkSettings().storePage);
        const auto errors = log.Lines(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("settings.json"), std::string::npos);
        // Matches part of the message, which leaves the rest of its wording free to change.
        EXPECT_NE(errors[0].find(error), std::string::npos);
        // The log may name the field at fault but must not show the pass phrase or ad key in
        // force.
        EXPECT_EQ(errors[0].find("Kwol7395"), std::string::npos);
        EXPECT_EQ(errors[0].find("4f1ac07b"), std::string::npos);
    }
}

}  // namespace
}  // namespace app

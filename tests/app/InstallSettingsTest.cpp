#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "app/InstallSettings.h"

namespace app {
namespace {

TEST(InstallSettings, DefaultsUnlessTheFileSaysOtherwise) {
    test::TempFolder dir;
    EXPECT_EQ(LoadInstallSettings(dir.Path()).save.passPhrase, "Kwol7395");
    test::WriteText(dir / "settings.json", R"({"savePassPhrase": "another"})");
    EXPECT_EQ(LoadInstallSettings(dir.Path()).save.passPhrase, "another");
}

TEST(InstallSettings, AMalformedFileNamesItselfAndTheFieldButNeverTheSecret) {
    test::TempFolder dir;
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not a JSON object"},
        {R"({"savePassPhrase": 7})", "savePassPhrase must be a non-empty string"},
    };
    for (auto [text, error] : cases) {
        test::WriteText(dir / "settings.json", text);
        LogCapture log;
        EXPECT_EQ(LoadInstallSettings(dir.Path()).save.passPhrase, "Kwol7395");
        const auto errors = log.Lines(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("settings.json"), std::string::npos);
        EXPECT_NE(errors[0].find(error), std::string::npos);
        EXPECT_EQ(errors[0].find("Kwol7395"), std::string::npos);
    }
}

}  // namespace
}  // namespace app

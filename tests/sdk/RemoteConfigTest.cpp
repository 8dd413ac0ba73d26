/*
 * Checks where a remote value comes from and how it converts between types. The lookup test
 * registers defaults, then fetches a JSON file from a temporary folder, reading values after each
 * stage once a polled counter shows that the callback has run.
 */
#include "sdk/RemoteConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "TempFolder.h"

namespace sdk {
namespace {

// The count is a running total, so the second operation waits for 2. A timeout fails the
// assertion, which leaves this helper but not the calling test.
void Wait(const std::atomic<int>& done, int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (done.load() < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(done.load(), count);
}

TEST(RemoteConfig, ReadsActivatedThenRegisteredThenEmptyValues) {
    test::TempFolder folder;
    test::WriteText(folder / "remote.json", R"({"speed":2,"name":"fetched"})");
    RemoteConfig remote(folder / "remote.json");
    std::atomic<int> done = 0;
    std::atomic<bool> fetched = false;
    remote.SetDefaultsAsync({{"speed", 1.5}, {"name", "default"}, {"count", 4}}, [&](bool ok) {
        EXPECT_TRUE(ok);
        ++done;
    });
    Wait(done, 1);
    EXPECT_EQ(remote.GetValue("speed").DoubleValue(), 1.5);
    remote.FetchAndActivateAsync([&](bool ok) {
        // Stored before the counter rises, so the result is in place once Wait sees 2.
        fetched = ok;
        ++done;
    });
    Wait(done, 2);
    EXPECT_TRUE(fetched);
    EXPECT_EQ(remote.GetValue("speed").DoubleValue(), 2.0) << "an integer fits a float default";
    EXPECT_EQ(remote.GetValue("name").StringValue(), "fetched");
    EXPECT_EQ(remote.GetValue("count").LongValue(), 4);
    const RemoteConfigValue unknown = remote.GetValue("never_registered");
    EXPECT_EQ(unknown.StringValue(), "");
    EXPECT_EQ(unknown.DoubleValue(), 0.0);
    EXPECT_FALSE(unknown.BooleanValue());
    EXPECT_EQ(unknown.LongValue(), 0);
}

TEST(RemoteConfigValue, ReadingsConvertWithoutOverflow) {
    EXPECT_EQ(RemoteConfigValue(2.9).LongValue(), 2);
    EXPECT_EQ(RemoteConfigValue(-2.9).LongValue(), -2);
    // Numbers outside the signed range stop at the nearest limit, while 2.9 and -2.9 above lose
    // their fraction toward zero.
    EXPECT_EQ(RemoteConfigValue(1e300).LongValue(), INT64_MAX);
    EXPECT_EQ(RemoteConfigValue(-1e300).LongValue(), INT64_MIN);
    EXPECT_EQ(RemoteConfigValue(UINT64_MAX).LongValue(), INT64_MAX);
    EXPECT_EQ(RemoteConfigValue(true).LongValue(), 1);
    EXPECT_EQ(RemoteConfigValue(7).StringValue(), "7");
    EXPECT_TRUE(RemoteConfigValue(3).BooleanValue());
    // Text is not parsed, so "true" reads as false and "2.5" as zero.
    EXPECT_FALSE(RemoteConfigValue("true").BooleanValue());
    EXPECT_EQ(RemoteConfigValue("2.5").DoubleValue(), 0.0);
}

}  // namespace
}  // namespace sdk

/*
 * Drives the desktop ad network through an engine stepped frame by frame, and checks what comes
 * out in three places: the network's events, gathered as short texts in `heard`, the buttons found
 * in the world, and the lines of analytics.log. The fixture connects to the events before a test
 * calls Init. A test then alternates calls with Run, since answers arrive in later frames, and
 * empties `heard` through Heard between phases, so that a comparison covers just what came since
 * the last one. Two further tests, of the settings reader and of toasts, build their own objects
 * instead.
 */
#include "sdk/DesktopAdNetwork.h"

#include <gtest/gtest.h>

#include <fstream>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/AdNetworkSettings.h"
#include "sdk/AdScreen.h"
#include "sdk/Sdks.h"

namespace sdk {
namespace {

using Strings = std::vector<std::string>;

class DesktopAdNetworkTest : public ::testing::Test {
protected:
    DesktopAdNetworkTest() {
        auto& e = network.events;
        keep.push_back(e.interstitialReady.Connect([this] { heard.push_back("ready"); }));
        keep.push_back(e.interstitialLoadFailed.Connect(
            [this](const std::string& r) { heard.push_back("load failed: " + r); }));
        keep.push_back(e.interstitialShowSucceeded.Connect([this] { heard.push_back("shown"); }));
        keep.push_back(e.interstitialShowFailed.Connect(
            [this](const std::string& r) { heard.push_back("show failed: " + r); }));
        keep.push_back(e.interstitialClosed.Connect([this] { heard.push_back("closed"); }));
        keep.push_back(e.rewardedVideoAvailabilityChanged.Connect(
            [this](bool available) { heard.push_back(available ? "video available" : "video taken"); }));
        keep.push_back(e.rewardedVideoOpened.Connect([this] { heard.push_back("video opened"); }));
        keep.push_back(e.rewardedVideoRewarded.Connect([this] { heard.push_back("video rewarded"); }));
        keep.push_back(e.rewardedVideoClosed.Connect([this] { heard.push_back("video closed"); }));
    }

    // Frames of 1/60 s for `seconds`.
    void Run(double seconds) {
        // Adding 0.5 before the cut rounds to the nearest whole frame, so a product that falls
        // just short of one loses nothing: 0.9 s gives 54 frames and 1.1 s gives 66.
        for (int i = 0; i < int(seconds * 60.0 + 0.5); ++i) engine.Step(1.f / 60.f);
    }
    // Hands over what was heard and leaves the list empty. A bare call is therefore a way to drop
    // events a test does not care about.
    Strings Heard() { return std::exchange(heard, {}); }
    engine::Button* Find(const char* name) {
        for (engine::Button* b : engine.world.FindObjectsOfType<engine::Button>(true)) {
            if (b->Owner().Name() == name) return b;
        }
        return nullptr;
    }
    bool Shown(const char* name) {
        // A missing button and an inactive one both count as not shown. A test that needs the
        // button to be gone checks Find for null instead.
        engine::Button* b = Find(name);
        return b && b->Owner().ActiveInHierarchy();
    }
    // The event log's lines of the network, as "name" or "name {parameters}".
    Strings Lines() {
        Strings out;
        std::ifstream in(dir / "analytics.log");
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            // The log is shared with other services, so their lines are skipped. `j` is const,
            // which means the keys read here have to be present in the line.
            if (j["service"] != "adnetwork") continue;
            out.push_back(j["parameters"].empty()
                              ? j["name"].get<std::string>()
                              : j["name"].get<std::string>() + " " + j["parameters"].dump());
        }
        return out;
    }

    test::TempFolder dir;
    // The members depend on their order: the folder must exist before the engine takes its path,
    // and Sdks::Current and the network are read once the engine is up.
    engine::Engine engine{{.dataFolder = dir.Path(), .seed = 1}};
    Sdks& sdks = *Sdks::Current();
    DesktopAdNetwork& network = static_cast<DesktopAdNetwork&>(sdks.Ads());
    Strings heard;
    // Declared last and so destroyed first, while the network and `heard`, which the handlers use,
    // still exist.
    std::vector<engine::Connection> keep;
};

TEST_F(DesktopAdNetworkTest, ALoadAnswersAfterItsTimeNeverInsideTheCall) {
    network.Init("secret-key");
    network.LoadInterstitial();
    EXPECT_TRUE(Heard().empty());
    // 54 frames stay short of the load time of 1 s; the 12 after them bring the total to 1.1 s,
    // and the answer has come.
    Run(0.9);
    EXPECT_FALSE(network.IsInterstitialReady());
    Run(0.2);
    EXPECT_TRUE(network.IsInterstitialReady());
    EXPECT_EQ(Heard(), (Strings{"video available", "ready"}));  // Init asked for a video first

    sdks.settings.interstitial.fill = false;
    network.LoadInterstitial();
    Run(1.1);
    // `fill` is still false here, so the second answer also shows that being offline is reported
    // ahead of having no fill.
    sdks.settings.online = false;
    network.LoadInterstitial();
    Run(1.1);
    EXPECT_EQ(Heard(), (Strings{"load failed: no fill", "load failed: no internet connection"}));

    const Strings lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"(init {"appKeyGiven":true})");
    EXPECT_EQ(lines[1], "loadInterstitial");
    // Reads the raw text, as Lines leaves out other services: the key must appear nowhere in the
    // log, which records just that one was given.
    std::ifstream in(dir / "analytics.log");
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("secret-key"), std::string::npos);
}

TEST_F(DesktopAdNetworkTest, AnInterstitialCoversTheGameUntilItsCloseButtonIsTapped) {
    network.Init("k");
    network.LoadInterstitial();
    Run(1.1);
    Heard();
    network.ShowInterstitial("FS60");
    Run(0.1);
    EXPECT_STREQ(network.AdOnScreen(), "Interstitial");
    EXPECT_EQ(Heard(), (Strings{"shown"}));
    EXPECT_FALSE(Shown(AdScreen::kCloseButton));
    network.CloseAd();  // not before the countdown ends
    // With the 0.1 s above this makes 4.9 s, and the next 0.2 s lead to 5.1 s: the button comes up
    // between the two.
    Run(4.8);
    EXPECT_FALSE(Shown(AdScreen::kCloseButton));
    Run(0.2);
    // The ad is still up after its countdown, so the early CloseAd was dropped and not kept for
    // later.
    EXPECT_STREQ(network.AdOnScreen(), "Interstitial");
    ASSERT_TRUE(Shown(AdScreen::kCloseButton));
    // A finger on the button reaches it through any screen of the game.
    engine::SceneObject& screen = engine.world.CreateObject("SomeScreen");
    // The cover fills a canvas with a high sorting order and lies over the button's centre. The
    // raycast must still return the close button, or a player could not leave the ad while such a
    // screen is open.
    screen.AddComponent<engine::Canvas>().sortingOrder = 1000;
    screen.AddComponent<engine::RectTransform>();
    engine::CreatePanel(engine.world, screen, "Cover", engine::Color{1.f})
        .Owner()
        .GetComponent<engine::RectTransform>()
        ->Stretch();
    const engine::Vec2 centre =
        Find(AdScreen::kCloseButton)->Owner().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    const engine::SceneObject* hit = engine::EventSystem::Raycast(engine.world, centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), AdScreen::kCloseButton);
    // Emits the click directly; the raycast above has already shown that a touch would get there.
    Find(AdScreen::kCloseButton)->onClick.Emit();
    Run(0.1);
    EXPECT_EQ(network.AdOnScreen(), nullptr);
    EXPECT_EQ(Find(AdScreen::kCloseButton), nullptr);
    EXPECT_EQ(Heard(), (Strings{"closed"}));

    network.ShowInterstitial("FS60");  // nothing loaded any more
    Run(0.1);
    EXPECT_EQ(Heard(), (Strings{"show failed: no interstitial loaded"}));
}

TEST_F(DesktopAdNetworkTest, ARewardedVideoRewardsOnlyWhenItsCountdownEnds) {
    sdks.settings.rewarded.adSeconds = 3.f;
    network.Init("k");
    // No load is asked for: Init starts the first video's load by itself, and the close of a video
    // leads to the next one.
    Run(1.1);
    ASSERT_TRUE(network.IsRewardedVideoAvailable());
    network.ShowRewardedVideo();
    Run(1.0);
    EXPECT_TRUE(Shown(AdScreen::kSkipButton));
    // Skipped after 1 s of 3: the video opens and closes, and no reward comes between.
    Find(AdScreen::kSkipButton)->onClick.Emit();
    Run(0.1);
    EXPECT_EQ(Heard(), (Strings{"video available", "video taken", "video opened", "video closed"}));

    Run(1.1);  // loads the next one
    network.ShowRewardedVideo();
    // 3.1 s is past the countdown of 3 s, so the skip button has gone and CloseAd is obeyed.
    Run(3.1);
    EXPECT_FALSE(Shown(AdScreen::kSkipButton));
    network.CloseAd();
    Run(0.1);
    EXPECT_EQ(Heard(),
              (Strings{"video available", "video taken", "video opened", "video rewarded", "video closed"}));

    // As some networks do, the reward may come only after the close.
    sdks.settings.rewardAfterClose = true;
    Run(1.1);
    network.ShowRewardedVideo();
    Run(3.1);
    network.CloseAd();
    Run(0.1);
    EXPECT_EQ(Heard(),
              (Strings{"video available", "video taken", "video opened", "video closed", "video rewarded"}));
}

TEST_F(DesktopAdNetworkTest, AVideoThatDoesNotFillIsNeverAvailableAndAFailingShowSaysSo) {
    sdks.settings.rewarded.fill = false;
    network.Init("k");
    Run(2.);
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    network.ShowRewardedVideo();
    Run(0.1);
    EXPECT_EQ(network.AdOnScreen(), nullptr);
    EXPECT_TRUE(Heard().empty());  // only the failure, which is not listened to here
    // The fixture has no handler for a failed video show, so the refusal is looked up in the log,
    // as the network's last line.
    EXPECT_EQ(Lines().back(), R"(onRewardedVideoShowFailed {"reason":"no rewarded video available"})");
}

TEST(AdNetworkSettings, AdsJsonFillsWhatItNamesAndNamesWhatItRefuses) {
    test::TempFolder dir;
    SdkSettings settings;
    ReadAdNetworkSettings(dir / "ads.json", settings);  // no file: the defaults
    EXPECT_TRUE(settings.online);
    EXPECT_TRUE(settings.rewarded.fill);
    EXPECT_EQ(settings.rewarded.adSeconds, 10.f);

    // Good and bad values are mixed inside one object on purpose: `showFails` must be taken
    // although `loadSeconds` beside it has the wrong type and `colour` is unknown.
    test::WriteText(dir / "ads.json", R"({"online": false, "rewardAfterClose": true,
        "rewarded": {"fill": false, "adSeconds": 2},
        "interstitial": {"loadSeconds": "soon", "showFails": true, "colour": 1}, "banner": 3})");
    // Starts after the first read, so the counts below belong to the second one.
    LogCapture log;
    ReadAdNetworkSettings(dir / "ads.json", settings);
    EXPECT_FALSE(settings.online);
    EXPECT_TRUE(settings.rewardAfterClose);
    EXPECT_FALSE(settings.rewarded.fill);
    EXPECT_EQ(settings.rewarded.adSeconds, 2.f);
    EXPECT_TRUE(settings.interstitial.showFails);
    // The refused text leaves the value as it was, here the default.
    EXPECT_EQ(settings.interstitial.loadSeconds, 1.f);
    const Strings errors = log.Lines(engine::LogLevel::Error);
    // One error for each value of the wrong type. An unknown key is just a warning.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("ads.json: interstitial.loadSeconds must be a number"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("ads.json: banner must be an object"), std::string::npos) << errors[1];
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);  // the unknown key

    test::WriteText(dir / "ads.json", "[1");
    // A fresh object is needed, because `settings` already has `online` false and could not show
    // that text which does not parse changes nothing.
    SdkSettings untouched;
    ReadAdNetworkSettings(dir / "ads.json", untouched);
    EXPECT_TRUE(untouched.online);
}

TEST(Toasts, ShowOneAtATimeForTheirLengthAndAreLoggedWhenAskedFor) {
    test::TempFolder dir;
    engine::Engine engine({.dataFolder = dir.Path(), .seed = 1});
    Sdks& sdks = *Sdks::Current();
    JavaBridge& java = sdks.Java();
    // Both toasts are asked for before the first frame, so the second has to wait for the first.
    for (const char* text : {"first", "second"}) {
        const int length = java.GetStaticInt("android.widget.Toast", "LENGTH_SHORT");
        java.CallVoid(
            java.CallStaticObject("android.widget.Toast", "makeText", {java.CurrentActivity(), text, length}),
            "show", {});
    }
    engine.Step(1.f / 60.f);
    EXPECT_EQ(sdks.ToastMessages().Current(), "first");
    EXPECT_EQ(sdks.ToastMessages().Waiting(), 1u);
    // Frames 2 to 120, which is 2 s in all with the first toast still up. Three more pass the
    // change with room for rounding, and the last 125 outlast the second toast's own 120.
    for (int i = 0; i < 119; ++i) engine.Step(1.f / 60.f);
    EXPECT_EQ(sdks.ToastMessages().Current(), "first");
    for (int i = 0; i < 3; ++i) engine.Step(1.f / 60.f);
    EXPECT_EQ(sdks.ToastMessages().Current(), "second");
    for (int i = 0; i < 125; ++i) engine.Step(1.f / 60.f);
    EXPECT_EQ(sdks.ToastMessages().Current(), "");

    std::ifstream in(dir / "analytics.log");
    Strings logged;
    // Takes the name of each line whatever its service, so the comparison also fails if anything
    // but the two toasts is logged, or one of them twice.
    for (std::string line; std::getline(in, line);) logged.push_back(nlohmann::json::parse(line)["name"]);
    EXPECT_EQ(logged, (Strings{"first", "second"}));
    // An empty JavaObject in the place of the activity must end in an exception.
    EXPECT_THROW(java.CallStaticObject("android.widget.Toast", "makeText", {JavaObject(), "x", 0}),
                 JavaException);
}

}  // namespace
}  // namespace sdk

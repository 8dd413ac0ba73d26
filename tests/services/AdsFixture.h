// An ad policy over a scripted ad network whose answers a test gives by hand, with the SDKs started
// so that every analytics event and toast lands in the event log, where the test reads them back.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "core/GameManager.h"
#include "data/Config.h"
#include "sdk/AdNetwork.h"
#include "sdk/Sdks.h"
#include "services/Ads.h"

namespace Orvo {

class ScriptedAdNetwork : public sdk::AdNetwork {
public:
    std::vector<std::string> calls;
    bool interstitialReady = false;
    bool videoAvailable = false;
    bool showsThrow = false;

    std::string AdvertisingId() override { return "ad-id"; }
    void SetUserId(const std::string& id) override { calls.push_back("SetUserId " + id); }
    void Init(const std::string& appKey) override { calls.push_back("Init " + appKey); }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial(const std::string& placement) override {
        calls.push_back("ShowInterstitial " + placement);
        if (showsThrow) throw std::runtime_error("the activity is gone");
    }
    bool IsRewardedVideoAvailable() override { return videoAvailable; }
    void ShowRewardedVideo() override {
        calls.push_back("ShowRewardedVideo");
        if (showsThrow) throw std::runtime_error("the activity is gone");
    }
    void LoadBanner() override { calls.push_back("LoadBanner"); }
    void DisplayBanner() override { calls.push_back("DisplayBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "Pause" : "Resume"); }

    size_t Count(const std::string& call) const {
        return size_t(std::count(calls.begin(), calls.end(), call));
    }
};

class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        auto scripted = std::make_unique<ScriptedAdNetwork>();
        network = scripted.get();
        sdks.SetAdNetwork(std::move(scripted));
    }

    // Starts the SDKs as start-up does, so events reach the log at once; remote values, if any,
    // are copied before the policy starts.
    void SetUp() override {
        engine.world.CreateObject("GameManager").AddComponent<GameManager>();
        for (int i = 0; i < 2000 && !(GameManager::AnalyticsOK() && sdks.Social().IsInitialized()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(GameManager::AnalyticsOK());
        Step(0.1);
    }

    // Copies `remote` (a JSON object of remote values) into Config, as start-up would.
    void UseRemoteValues(const std::string& remote) {
        test::WriteText(dir / "remote_config.json", remote);
        Config& config = *Config::Instance();
        config.Init();
        for (int i = 0; i < 5000 && config.GetState() != Config::State::Fetched; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(config.GetState(), Config::State::Fetched);
        Step(0.1);
    }

    // Init, and the first interstitial load after its delay.
    void Start() {
        ads.Init();
        Step(ads.interstitialLoadDelayTime + 0.1);
        ASSERT_EQ(network->Count("LoadInterstitial"), 1u);
    }

    // Frames of at most half a second until `seconds` have passed.
    void Step(double seconds) {
        while (seconds > 1e-9) {
            const double dt = std::min(seconds, 0.5);
            engine.Step(float(dt));
            seconds -= dt;
        }
    }
    double Now() const { return engine.time.RealtimeSinceStartup(); }

    // What reached the log since the last call: analytics events as "name" or "name(place)", and
    // toasts as "toast: text".
    std::vector<std::string> Logged() {
        std::vector<std::string> out;
        std::ifstream in(dir / "analytics.log");
        size_t index = 0;
        for (std::string line; std::getline(in, line); ++index) {
            if (index < read) continue;
            const nlohmann::json j = nlohmann::json::parse(line);
            if (j["service"] == "toast") {
                out.push_back("toast: " + j["name"].get<std::string>());
            } else if (j["service"] == "analytics") {
                std::string name = j["name"];
                if (j["parameters"].contains("place"))
                    name += "(" + j["parameters"]["place"].get<std::string>() + ")";
                out.push_back(name);
            }
        }
        read = index;
        return out;
    }

    test::TempFolder dir;
    engine::Engine engine{{.dataFolder = dir.Path(), .seed = 1}};
    sdk::Sdks& sdks = *sdk::Sdks::Current();
    ScriptedAdNetwork* network = nullptr;
    Ads& ads = *Ads::Instance();
    size_t read = 0;
};

using Strings = std::vector<std::string>;

}  // namespace Orvo

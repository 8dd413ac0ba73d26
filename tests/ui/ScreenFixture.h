// A fresh engine with the scene manager and the screens around play registered, stepped at 1/60 s;
// the ad calls are recorded and answered as the test says.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "gameplay/PlayServices.h"
#include "ui/Screens.h"

namespace Orvo::test {

class ScreenFixture {
    // Records each ad asked for and answers a video as the test says.
    struct RecordedAds : AdsService {
        explicit RecordedAds(ScreenFixture& fixture) : fixture(fixture) {}
        void ShowRewardedVideo(const std::string& place, VideoCallback callback) override {
            fixture.videos.push_back(place);
            callback(fixture.videoAnswer);
        }
        void ShowInterstitial(std::function<void()> onFinished) override {
            ++fixture.interstitials;
            onFinished();
        }
        ScreenFixture& fixture;
    };

public:
    ScreenFixture() : engine({.dataFolder = dir.Path(), .seed = 1}) {
        RegisterScreens(engine.world);
        PlayServices::Current().ads = std::make_shared<RecordedAds>(*this);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
    }
    // Rounds to the nearest frame: 1.5 s gives int(90.5) = 90 steps, and a product just under a
    // whole number loses none.
    void Seconds(float s) { Step(int(s * 60.f + 0.5f)); }
    SceneManager& Manager() { return *SceneManager::Instance(); }
    template <typename T>
    T& Screen(SceneID id) {
        // The scene must already be loaded and be a T, so open it and step some frames first.
        return *dynamic_cast<T*>(Manager().GetLoadedScene(id));
    }
    bool Visible(SceneID id) {
        for (const auto& s : Manager().VisibleScenes()) {
            if (s && s->Id() == id) return true;
        }
        for (const auto& p : Manager().VisiblePopups()) {
            if (p && p->Id() == id) return true;
        }
        return false;
    }

    ::test::TempFolder dir;
    engine::Engine engine;
    RewardedVideoState videoAnswer = RewardedVideoState::NotReady;
    std::vector<std::string> videos;
    int interstitials = 0;
};

}  // namespace Orvo::test

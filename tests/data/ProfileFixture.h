// A game that can be restarted over one data folder, with a skin catalogue of its own.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace test {

class ProfileFixture : public ::testing::Test {
protected:
    // "duckling" contains "duck": the catalogue the substring rule shows on.
    static constexpr const char* kCatalogue = R"({"characterSkins":[
        {"id":"hen","image":"hen"},{"id":"duck","image":"duck"},{"id":"duckling","image":"duckling"}]})";

    ProfileFixture() {
        std::filesystem::create_directories(folder / "assets");
        std::filesystem::create_directories(folder / "data");
        WriteText(folder / "assets" / "ShopData.json", kCatalogue);
        previousSink =
            engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { logged += m + "\n"; });
    }
    ~ProfileFixture() override {
        game.reset();
        engine::Log::SetSink(previousSink);
    }

    // A new run of the game over the same files.
    engine::Engine& Restart() {
        game.reset();
        game.emplace(
            engine::EngineConfig{.dataFolder = folder / "data", .assetsRoot = folder / "assets", .seed = 1});
        return *game;
    }
    void Frame() { game->Step(1.f / 60.f); }
    std::filesystem::path SavePath() const { return folder / "data" / "save.dat"; }

    TempFolder folder;
    std::optional<engine::Engine> game;
    std::string logged;
    engine::Log::Sink previousSink;
};

}  // namespace test

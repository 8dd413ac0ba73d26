// One profile save as the frame update does it (key derivation, encryption, atomic write with fsync)
// and one load of that file (read, decryption, parse, repairs). The cipher alone: SaveBench.cpp.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/Profile.h"
#include "data/SaveSettings.h"
#include "data/UserData.h"
#include "engine/Engine.h"

namespace {

// Times the profile's save and load on a real file, in a temporary folder that BenchFolder makes
// and deletes. The save benchmark changes the coins and calls Update in each iteration. The load
// benchmark writes one save through a short-lived engine, then reads that file again and again
// with LoadUserData.
struct BenchFolder {
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvo-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
        path = mkdtemp(pattern.data());
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void BM_ProfileSave(benchmark::State& state) {
    // Declared before the engine, so it is destroyed after it.
    BenchFolder folder;
    engine::Engine game({.dataFolder = folder.path, .seed = 1});
    Orvo::Profile& profile = *Orvo::Profile::Instance();
    for (const char* skin : {"Duck", "Fox", "Penguin"}) profile.AddCharacterSkin(skin);
    int32_t coins = 0;
    for (auto _ : state) {
        // The amount differs each time (1, 2, 3), so every Update has a change to save.
        profile.SetCoinAmount(++coins);
        profile.Update();
    }
    // A change still pending after the last Update counts as a failed save.
    if (profile.Modifed()) state.SkipWithError("the save failed");
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

void BM_ProfileLoad(benchmark::State& state) {
    BenchFolder folder;
    {
        engine::Engine game({.dataFolder = folder.path, .seed = 1});
        Orvo::Profile& profile = *Orvo::Profile::Instance();
        for (const char* skin : {"Duck", "Fox", "Penguin"}) profile.AddCharacterSkin(skin);
        profile.Update();
    }
    const std::filesystem::path file = folder.path / "save.dat";
    const std::string pass = Orvo::SaveSettings{}.passPhrase;
    for (auto _ : state) {
        const Orvo::LoadedUserData loaded =
            Orvo::LoadUserData(file, pass, "Hen", std::chrono::system_clock::time_point{});
        if (loaded.modifed) state.SkipWithError("the save did not load");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

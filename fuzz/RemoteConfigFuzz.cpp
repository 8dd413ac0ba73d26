// Fuzzes the remote values file: the service activates it or refuses it, and every value then
// reads as each type, with defaults of each type the game registers.
#include <condition_variable>
#include <mutex>

#include "FuzzInput.h"
#include "sdk/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    const nlohmann::json defaults = {{"text", "4f1ac07b"}, {"seconds", 60.0}, {"on", false}, {"games", 10}};
    sdk::RemoteConfig remote(fuzz::WriteFile("remote_config.json", bytes, size));
    std::mutex mutex;
    std::condition_variable done;
    bool fetched = false;
    remote.SetDefaultsAsync(defaults, [](bool) {});
    remote.FetchAndActivateAsync([&](bool) {
        const std::lock_guard lock(mutex);
        fetched = true;
        done.notify_one();
    });
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return fetched; });
    for (const auto& [key, value] : defaults.items()) {
        const sdk::RemoteConfigValue read = remote.GetValue(key);
        read.StringValue();
        read.DoubleValue();
        read.BooleanValue();
        read.LongValue();
    }
    return 0;
}

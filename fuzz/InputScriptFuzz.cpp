// Fuzzes an input script: it either gives events or an error naming the file and line, and the
// events it gives play over a backend.
#include "FuzzInput.h"
#include "app/InputScript.h"
#include "engine/Input.h"
#include "platform/HeadlessBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    const app::InputScript script = app::ParseInputScript(fuzz::Text(bytes, size), "steps.txt");
    if (!script.error.empty())
        fuzz::Require(script.error.rfind("steps.txt:", 0) == 0 && script.events.empty());
    platform::HeadlessBackend headless;
    app::ScriptedBackend backend(headless, script, [](const std::string& name) {
        return name == "Play" ? std::optional<engine::Vec2>(engine::Vec2(270.f, 480.f)) : std::nullopt;
    });
    engine::Input input;
    for (int frame = 0; frame < 40; ++frame) {
        backend.NextFrame(60);
        backend.PollEvents(input);
    }
    return 0;
}

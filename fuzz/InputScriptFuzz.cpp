// Fuzzes an input script: it either gives events or an error naming the file and line, and the
// events it gives can be queued.
#include "FuzzInput.h"
#include "app/InputScript.h"
#include "platform/HeadlessBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    const app::InputScript script = app::ParseInputScript(fuzz::Text(bytes, size), "steps.txt");
    if (!script.error.empty())
        fuzz::Require(script.error.rfind("steps.txt:", 0) == 0 && script.events.empty());
    platform::HeadlessBackend backend;
    app::ScheduleInput(script, backend);
    return 0;
}

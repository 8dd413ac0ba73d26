#include "platform/WebJavaBridge.h"

#include <emscripten.h>

namespace platform {

namespace {
// Browsers vibrate at one strength; only the length carries over.
EM_JS(void, orvo_vibrate, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});

// What Android's default vibration lasts.
constexpr int kDefaultVibrationMs = 400;
}  // namespace

void WebJavaBridge::CallVoid(const sdk::JavaObject& target, const std::string& method,
                             const sdk::JavaArgs& args) {
    sdk::DesktopJavaBridge::CallVoid(target, method, args);  // checks the call as the plugin would
    if (method == "Vibrate") orvo_vibrate(std::get<int>(args[0]));
}

void WebJavaBridge::DefaultVibrate() {
    orvo_vibrate(kDefaultVibrationMs);
}

}  // namespace platform

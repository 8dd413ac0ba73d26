#include "sdk/WebJavaBridge.h"

#include <emscripten.h>

namespace sdk {

namespace {
// Browsers vibrate at one strength; only the length carries over.
EM_JS(void, orvo_vibrate, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});

// What Android's default vibration lasts.
constexpr int kDefaultVibrationMs = 400;
}  // namespace

void WebJavaBridge::CallVoid(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    DesktopJavaBridge::CallVoid(target, method, args);  // checks the call as the plugin would
    if (method == "Vibrate") orvo_vibrate(std::get<int>(args[0]));
}

void WebJavaBridge::DefaultVibrate() {
    orvo_vibrate(kDefaultVibrationMs);
}

}  // namespace sdk

/*
 * Makes a short toast for the current activity and then calls show on it, because makeText alone
 * displays nothing.
 */
#include "services/Toast.h"

#include "engine/Log.h"
#include "sdk/Sdks.h"

namespace Orvo {

void ShowToast(const std::string& message) {
    sdk::Sdks* sdks = sdk::Sdks::Current();
    // Without the SDKs there is no bridge to call, so the message is dropped without a log entry.
    if (!sdks) return;
    try {
        sdk::JavaBridge& java = sdks->Java();
        const sdk::JavaObject activity = java.CurrentActivity();
        const int length = java.GetStaticInt("android.widget.Toast", "LENGTH_SHORT");
        const sdk::JavaObject toast =
            java.CallStaticObject("android.widget.Toast", "makeText", {activity, message, length});
        java.CallVoid(toast, "show", {});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Toast could not be shown: ") + e.what());
    }
}

}  // namespace Orvo

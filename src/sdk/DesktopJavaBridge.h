// The Java bridge of a desktop build: a device with the vibration plugin and the SDK level of the
// settings, on which no other app is installed. Vibrations are written to the log; toasts
// ("android.widget.Toast" "makeText" and "show") appear on the game's screen.
#pragma once

#include "sdk/JavaBridge.h"
#include "sdk/SdkSettings.h"
#include "sdk/Toasts.h"

namespace sdk {

class DesktopJavaBridge : public JavaBridge {
public:
    // Both must outlive the bridge; the settings are read at each call.
    DesktopJavaBridge(const SdkSettings& settings, Toasts& toasts);

    JavaObject CurrentActivity() override { return activity_; }
    int GetStaticInt(const std::string& className, const std::string& field) override;
    JavaObject CallStaticObject(const std::string& className, const std::string& method,
                                const JavaArgs& args) override;
    JavaObject CallObject(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    void CallVoid(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    void DefaultVibrate() override;

private:
    const SdkSettings& settings_;
    Toasts& toasts_;
    JavaObject activity_;
};

}  // namespace sdk

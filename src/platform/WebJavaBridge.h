// The Java bridge of the browser build: the desktop's answers, but the vibration plugin and the
// device's own vibration reach the browser's vibration API where it has one (phones, mostly).
#pragma once

#include "sdk/DesktopJavaBridge.h"

namespace platform {

class WebJavaBridge : public sdk::DesktopJavaBridge {
public:
    using sdk::DesktopJavaBridge::DesktopJavaBridge;

    void CallVoid(const sdk::JavaObject& target, const std::string& method,
                  const sdk::JavaArgs& args) override;
    void DefaultVibrate() override;
};

}  // namespace platform

// The Java bridge of the browser build: the desktop's answers, but the vibration plugin and the
// device's own vibration reach the browser's vibration API where it has one (phones, mostly).
#pragma once

#include "sdk/DesktopJavaBridge.h"

namespace sdk {

class WebJavaBridge : public DesktopJavaBridge {
public:
    using DesktopJavaBridge::DesktopJavaBridge;

    void CallVoid(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    void DefaultVibrate() override;
};

}  // namespace sdk

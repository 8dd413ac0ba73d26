// Device services (graded vibration through the vibration plugin, the installed-app check) and
// class-wide touch and colour helpers.
//
//   if (Utils* utils = Utils::Instance()) utils->VibrateMedium();
//   if (Utils::NonUITapped()) home->Close();
#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "sdk/JavaBridge.h"

namespace Orvo {

class Utils : public Singleton<Utils> {
public:
    enum class VibrationLevel { Flash = 0, Light = 1, Medium = 2, Heavy = 3 };

    // Reaches the plugin; a failing step is logged and leaves the later ones undone.
    void Awake() override;

    // Each does nothing while the player has vibration switched off.
    void VibrateFlash();
    void VibrateLight();
    void VibrateMedium();
    // Falls back to the device's default vibration where graded vibration is unavailable.
    void VibrateHeavy();

    bool VibrationCustomizable() const { return vibrationCustomizable; }
    // The player's vibration switch, as the layer above reports it (CoreHooks); on when none does.
    static bool VibrationOn();
    // The device's own vibration, whatever the setting says; a failure is logged.
    static void DefaultVibrate();

    // --- the first touch of this frame
    // It began this frame and is not over a UI control.
    static bool NonUITapped();
    // It has neither ended nor been cancelled and is not over a UI control.
    static bool NonUIHold();
    // It ended or was cancelled this frame.
    static bool TouchReleased();
    // Its screen position; (0, 0) when there is no touch.
    static engine::Vec2 TouchPosition();

    // Whether an app with this package id can be launched; false for an empty id or on any failure.
    static bool IsAppInstalled(const std::string& bundleId);
    // The curve at a uniformly random time from its first to its last key, both included; 0 if empty.
    static float RandomCurveValue(const engine::AnimationCurve& curve);
    // 0xRRGGBB, opaque; the top byte is ignored.
    static engine::Color ColorFromUint(uint32_t hex);

private:
    void Vibrate(VibrationLevel level);

    sdk::JavaObject activityContext;
    sdk::JavaObject plugin;
    bool vibrationCustomizable = false;
};

}  // namespace Orvo

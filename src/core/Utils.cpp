/*
 * Offers device helpers: vibration through a Java plugin, queries on the first touch, a check for
 * installed apps, random curve samples and colour unpacking. Awake fetches the plugin and decides
 * whether vibration strength can be graded, and the Vibrate methods branch on that result.
 * Exceptions from Java calls are caught here, so callers see at most a log entry or a false
 * result.
 */
#include "core/Utils.h"

#include <exception>

#include "core/CoreHooks.h"
#include "engine/PointerOverUi.h"
#include "engine/Random.h"
#include "sdk/Sdks.h"

namespace Orvo {

namespace {
constexpr const char* kPluginClass = "com.quorvine.utilslibrary.Utils";
// Graded vibration needs Android 8 (SDK level 26) or later.
constexpr int kLastSdkWithoutAmplitude = 25;

// Only touch 0 is looked at, so further fingers do not affect the queries below. Null means no
// finger is down.
const engine::Touch* FirstTouch() {
    const engine::Input& input = engine::Engine::Current().input;
    return input.TouchCount() > 0 ? &input.GetTouch(0) : nullptr;
}

// A cancelled touch counts as ended, otherwise a hold would seem to go on after the system took
// the touch away.
bool HasEnded(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}
}  // namespace

void Utils::Awake() {
    sdk::Sdks* sdks = sdk::Sdks::Current();
    if (!sdks) return;
    try {
        sdk::JavaBridge& java = sdks->Java();
        activityContext = java.CurrentActivity();
        plugin = java.CallStaticObject(kPluginClass, "createInstance", {activityContext});
        // Throwing sends a null plugin down the same path as a Java failure and skips the
        // assignment below, so graded vibration is not enabled without a plugin.
        if (!plugin) throw sdk::JavaException(std::string(kPluginClass) + ".createInstance returned null");
        vibrationCustomizable =
            java.GetStaticInt("android.os.Build$VERSION", "SDK_INT") > kLastSdkWithoutAmplitude;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Vibration plugin unavailable: ") + e.what());
    }
}

// An unset hook counts as vibration on.
bool Utils::VibrationOn() {
    const auto& vibrationOn = CoreHooks::Current().vibrationOn;
    return !vibrationOn || vibrationOn();
}

// The three weaker levels stay silent where strength cannot be graded; only VibrateHeavy falls
// back to the default vibration.
void Utils::VibrateFlash() {
    if (VibrationOn() && vibrationCustomizable) Vibrate(VibrationLevel::Flash);
}

void Utils::VibrateLight() {
    if (VibrationOn() && vibrationCustomizable) Vibrate(VibrationLevel::Light);
}

void Utils::VibrateMedium() {
    if (VibrationOn() && vibrationCustomizable) Vibrate(VibrationLevel::Medium);
}

void Utils::VibrateHeavy() {
    if (!VibrationOn()) return;
    if (vibrationCustomizable) {
        Vibrate(VibrationLevel::Heavy);
        return;
    }
    DefaultVibrate();
}

void Utils::DefaultVibrate() {
    sdk::Sdks* sdks = sdk::Sdks::Current();
    if (!sdks) return;
    try {
        sdks->Java().DefaultVibrate();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Default vibration failed: ") + e.what());
    }
}

void Utils::Vibrate(VibrationLevel level) {
    static constexpr int kMilliseconds[] = {10, 20, 40, 80};
    static constexpr int kAmplitudes[] = {40, 40, 100, 255};  // of 1..255
    // The level's number picks from both tables, so the enum and the tables must keep the same
    // order: index 2 gives 40 ms at amplitude 100. A level outside 0 to 3 sends zeros.
    const int index = int(level);
    const bool known = index >= 0 && index < 4;
    sdk::Sdks* sdks = sdk::Sdks::Current();
    if (!sdks) return;
    try {
        sdks->Java().CallVoid(plugin, "Vibrate",
                              {known ? kMilliseconds[index] : 0, known ? kAmplitudes[index] : 0});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Vibration failed: ") + e.what());
    }
}

bool Utils::NonUITapped() {
    const engine::Touch* touch = FirstTouch();
    // Only the Began phase counts, so a finger that stays down is not reported as a new tap.
    return touch && touch->phase == engine::TouchPhase::Began &&
           !engine::IsPointerOverControl(touch->fingerId);
}

// Also true in the Began phase, so a tap's first frame is a hold as well.
bool Utils::NonUIHold() {
    const engine::Touch* touch = FirstTouch();
    return touch && !HasEnded(*touch) && !engine::IsPointerOverControl(touch->fingerId);
}

bool Utils::TouchReleased() {
    const engine::Touch* touch = FirstTouch();
    // Controls are not checked here, so a release over one counts too.
    return touch && HasEnded(*touch);
}

engine::Vec2 Utils::TouchPosition() {
    const engine::Touch* touch = FirstTouch();
    // Zero is also a possible position, so it does not tell a caller that there is no touch.
    return touch ? touch->position : engine::Vec2(0.f);
}

bool Utils::IsAppInstalled(const std::string& bundleId) {
    if (bundleId.empty()) return false;
    sdk::Sdks* sdks = sdk::Sdks::Current();
    if (!sdks) return false;
    // The two steps have separate handlers: failing to get the package manager is an error worth
    // logging, while a failed lookup is an ordinary "no".
    sdk::JavaObject packageManager;
    try {
        packageManager = sdks->Java().CallObject(sdks->Java().CurrentActivity(), "getPackageManager", {});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Package manager unavailable: ") + e.what());
        return false;
    }
    try {
        // A null intent becomes false, so an installed app that has nothing to launch is reported
        // as absent.
        return bool(sdks->Java().CallObject(packageManager, "getLaunchIntentForPackage", {bundleId}));
    } catch (const std::exception&) {
        return false;  // how the package manager says "not installed" on some devices
    }
}

float Utils::RandomCurveValue(const engine::AnimationCurve& curve) {
    // Without this guard an empty curve would be indexed at Length() - 1.
    if (curve.Length() == 0) return 0.f;
    const float from = curve[0].time;
    const float to = curve[curve.Length() - 1].time;
    // The time is random, not the value, so heights the curve holds for longer come up more often.
    return curve.Evaluate(engine::Random::Current().Range(from, to));
}

// Reads 0xRRGGBB and ignores the top eight bits; 0xFF8000 gives red 1, green 128/255 (about 0.5),
// blue 0, and alpha is fixed at 1.
engine::Color Utils::ColorFromUint(uint32_t hex) {
    return {float((hex >> 16) & 0xFF) / 255.f, float((hex >> 8) & 0xFF) / 255.f, float(hex & 0xFF) / 255.f,
            1.f};
}

}  // namespace Orvo

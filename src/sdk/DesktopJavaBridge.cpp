/*
 * Answers Java calls by comparing class, method and argument types with a short list of known
 * names; a name or argument list that matches none ends in a JavaException. Objects are a class
 * name plus an opaque handle, and the class name decides what a later call on the object may do. A
 * toast takes two calls: makeText packs its text and duration into the handle, and show unpacks
 * them and passes them to Toasts.
 */
#include "sdk/DesktopJavaBridge.h"

#include "engine/Log.h"

namespace sdk {

namespace {
constexpr const char* kActivityClass = "android.app.Activity";
constexpr const char* kPluginClass = "com.quorvine.utilslibrary.Utils";
constexpr const char* kPackageManagerClass = "android.content.pm.PackageManager";
constexpr const char* kToastClass = "android.widget.Toast";
constexpr int kLengthShort = 0;
constexpr int kLengthLong = 1;

// What a made toast holds until it is shown.
struct ToastText {
    std::string text;
    float seconds;
};

// The int behind the handle is never read. It makes the object non-null and gives it an identity:
// JavaObject compares handles, so two objects made here are unequal even when their class is the
// same.
JavaObject NewObject(const char* className) {
    return JavaObject(className, std::make_shared<int>(0));
}

// Reads like Java's own error, for example "java.lang.NoSuchFieldError:
// android.widget.Toast.LENGTH". Being [[noreturn]], it can end functions that return a value.
[[noreturn]] void NoSuch(const std::string& what, const std::string& className, const std::string& name) {
    throw JavaException("java.lang." + what + ": " + className + "." + name);
}

// The index is checked before the variant is looked at, so an argument list that is too short
// gives false. The std::get calls below rely on this having passed for the same index and type.
template <typename T>
bool Holds(const JavaArgs& args, size_t index) {
    return index < args.size() && std::holds_alternative<T>(args[index]);
}
}  // namespace

DesktopJavaBridge::DesktopJavaBridge(const SdkSettings& settings, Toasts& toasts)
    : settings_(settings), toasts_(toasts), activity_(NewObject(kActivityClass)) {}

int DesktopJavaBridge::GetStaticInt(const std::string& className, const std::string& field) {
    if (className == "android.os.Build$VERSION" && field == "SDK_INT") return settings_.sdkLevel;
    if (className == kToastClass && field == "LENGTH_SHORT") return kLengthShort;
    if (className == kToastClass && field == "LENGTH_LONG") return kLengthLong;
    NoSuch("NoSuchFieldError", className, field);
}

JavaObject DesktopJavaBridge::CallStaticObject(const std::string& className, const std::string& method,
                                               const JavaArgs& args) {
    if (className == kPluginClass && method == "createInstance" && args.size() == 1 &&
        Holds<JavaObject>(args, 0)) {
        return NewObject(kPluginClass);
    }
    if (className == kToastClass && method == "makeText" && args.size() == 3 && Holds<JavaObject>(args, 0) &&
        Holds<std::string>(args, 1) && Holds<int>(args, 2)) {
        if (!std::get<JavaObject>(args[0]))
            throw JavaException("java.lang.NullPointerException: makeText without a context");
        // Only the value 1 selects the long duration; every other int counts as short.
        const float seconds =
            std::get<int>(args[2]) == kLengthLong ? Toasts::kLongSeconds : Toasts::kShortSeconds;
        // The handle loses its type here. CallVoid casts it back to ToastText on the strength of
        // the class name alone, so an object named kToastClass must carry a ToastText.
        return JavaObject(kToastClass,
                          std::make_shared<ToastText>(ToastText{std::get<std::string>(args[1]), seconds}));
    }
    NoSuch("NoSuchMethodError", className, method);
}

JavaObject DesktopJavaBridge::CallObject(const JavaObject& target, const std::string& method,
                                         const JavaArgs& args) {
    // Tested before the class name, because a null object has an empty one and would otherwise be
    // reported as a missing method.
    if (!target) throw JavaException("java.lang.NullPointerException: " + method + " on null");
    if (target.ClassName() == kActivityClass && method == "getPackageManager" && args.empty()) {
        return NewObject(kPackageManagerClass);
    }
    if (target.ClassName() == kPackageManagerClass && method == "getLaunchIntentForPackage" &&
        args.size() == 1 && Holds<std::string>(args, 0)) {
        // An empty object is Java's null, so a further call on this result throws the
        // NullPointerException above.
        return {};  // no other app on this device
    }
    NoSuch("NoSuchMethodError", target.ClassName(), method);
}

void DesktopJavaBridge::CallVoid(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    if (!target) throw JavaException("java.lang.NullPointerException: " + method + " on null");
    if (target.ClassName() == kPluginClass && method == "Vibrate" && args.size() == 2 &&
        Holds<int>(args, 0) && Holds<int>(args, 1)) {
        engine::Log::Debug(
            engine::Format("Vibrate({0}, {1})", std::get<int>(args[0]), std::get<int>(args[1])));
        return;
    }
    if (target.ClassName() == kToastClass && method == "show" && args.empty()) {
        // Valid because makeText stores a ToastText under this class name. The reference stays
        // good during Show, as `target` keeps the handle alive.
        const auto& toast = *static_cast<const ToastText*>(target.Handle().get());
        toasts_.Show(toast.text, toast.seconds);
        return;
    }
    NoSuch("NoSuchMethodError", target.ClassName(), method);
}

void DesktopJavaBridge::DefaultVibrate() {
    engine::Log::Debug("Default vibration");
}

}  // namespace sdk

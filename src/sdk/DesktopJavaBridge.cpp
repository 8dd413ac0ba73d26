#include "sdk/DesktopJavaBridge.h"

#include "engine/Log.h"

namespace sdk {

namespace {
constexpr const char* kActivityClass = "android.app.Activity";
constexpr const char* kPluginClass = "com.quorvine.utilslibrary.Utils";
constexpr const char* kPackageManagerClass = "android.content.pm.PackageManager";

JavaObject NewObject(const char* className) {
    return JavaObject(className, std::make_shared<int>(0));
}

[[noreturn]] void NoSuch(const std::string& what, const std::string& className, const std::string& name) {
    throw JavaException("java.lang." + what + ": " + className + "." + name);
}

template <typename T>
bool Holds(const JavaArgs& args, size_t index) {
    return index < args.size() && std::holds_alternative<T>(args[index]);
}
}  // namespace

DesktopJavaBridge::DesktopJavaBridge(const SdkSettings& settings)
    : settings_(settings), activity_(NewObject(kActivityClass)) {}

int DesktopJavaBridge::GetStaticInt(const std::string& className, const std::string& field) {
    if (className == "android.os.Build$VERSION" && field == "SDK_INT") return settings_.sdkLevel;
    NoSuch("NoSuchFieldError", className, field);
}

JavaObject DesktopJavaBridge::CallStaticObject(const std::string& className, const std::string& method,
                                               const JavaArgs& args) {
    if (className == kPluginClass && method == "createInstance" && args.size() == 1 &&
        Holds<JavaObject>(args, 0)) {
        return NewObject(kPluginClass);
    }
    NoSuch("NoSuchMethodError", className, method);
}

JavaObject DesktopJavaBridge::CallObject(const JavaObject& target, const std::string& method,
                                         const JavaArgs& args) {
    if (!target) throw JavaException("java.lang.NullPointerException: " + method + " on null");
    if (target.ClassName() == kActivityClass && method == "getPackageManager" && args.empty()) {
        return NewObject(kPackageManagerClass);
    }
    if (target.ClassName() == kPackageManagerClass && method == "getLaunchIntentForPackage" &&
        args.size() == 1 && Holds<std::string>(args, 0)) {
        return {};  // no other app on this device
    }
    NoSuch("NoSuchMethodError", target.ClassName(), method);
}

void DesktopJavaBridge::CallVoid(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    if (!target) throw JavaException("java.lang.NullPointerException: " + method + " on null");
    if (target.ClassName() == kPluginClass && method == "Vibrate" && args.size() == 2 &&
        Holds<int>(args, 0) && Holds<int>(args, 1)) {
        engine::Log::Info(
            engine::Format("Vibrate({0}, {1})", std::get<int>(args[0]), std::get<int>(args[1])));
        return;
    }
    NoSuch("NoSuchMethodError", target.ClassName(), method);
}

void DesktopJavaBridge::DefaultVibrate() {
    engine::Log::Info("Default vibration");
}

}  // namespace sdk

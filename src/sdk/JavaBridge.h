// The Android runtime as the game reaches it: Java classes, fields and methods by name. The
// desktop build answers the few names the game uses (DesktopJavaBridge); an Android build puts a
// JNI implementation behind the same interface.
//
//   JavaObject activity = java.CurrentActivity();
//   JavaObject plugin = java.CallStaticObject("com.quorvine.utilslibrary.Utils", "createInstance",
//   {activity}); java.CallVoid(plugin, "Vibrate", {40, 100});
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// A reference to a Java object; empty stands for Java's null.
class JavaObject {
public:
    JavaObject() = default;
    JavaObject(std::string className, std::shared_ptr<const void> handle)
        : className_(std::move(className)), handle_(std::move(handle)) {}

    const std::string& ClassName() const { return className_; }
    const std::shared_ptr<const void>& Handle() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    bool operator==(const JavaObject& other) const { return handle_ == other.handle_; }

private:
    std::string className_;
    std::shared_ptr<const void> handle_;
};

using JavaValue = std::variant<int, std::string, JavaObject>;
using JavaArgs = std::vector<JavaValue>;

// A Java exception, or a class, field or method that does not exist.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every call may throw JavaException.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // The activity the game runs in (the engine player's "currentActivity").
    virtual JavaObject CurrentActivity() = 0;
    virtual int GetStaticInt(const std::string& className, const std::string& field) = 0;
    virtual JavaObject CallStaticObject(const std::string& className, const std::string& method,
                                        const JavaArgs& args) = 0;
    virtual JavaObject CallObject(const JavaObject& target, const std::string& method,
                                  const JavaArgs& args) = 0;
    virtual void CallVoid(const JavaObject& target, const std::string& method, const JavaArgs& args) = 0;
    // The device's own vibration, of fixed length and strength.
    virtual void DefaultVibrate() = 0;
};

}  // namespace sdk

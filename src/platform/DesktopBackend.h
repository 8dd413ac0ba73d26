// The desktop backend: a GLFW window with an OpenGL ES 3 context; the mouse acts as one finger. A
// minimised window pauses the game (a window that merely lost the focus plays on).
#pragma once

#include <string>

#include "engine/Backend.h"

struct GLFWwindow;

namespace platform {

class DesktopBackend : public engine::Backend {
public:
    // Opens the window; throws std::runtime_error when no display or GL ES 3 context is available.
    DesktopBackend(int width, int height, const std::string& title);
    ~DesktopBackend() override;

    engine::FrameClock NextFrame(int targetFrameRate) override;
    void PollEvents(engine::Input& input) override;
    bool CloseRequested() const override;
    bool Paused() const override { return iconified_; }
    void BeginDraw(engine::Color background) override;
    void Present() override;
    bool HasDisplay() const override { return true; }
    // Hands the address to the desktop's opener as one argument, never through a shell.
    void OpenUrl(const std::string& url) override;
    bool CopyText(const std::string& text) override;

    GLFWwindow* Window() const { return window_; }

private:
    static void OnCursor(GLFWwindow* w, double x, double y);
    static void OnButton(GLFWwindow* w, int button, int action, int mods);
    static void OnScroll(GLFWwindow* w, double dx, double dy);
    static void OnKey(GLFWwindow* w, int key, int scancode, int action, int mods);
    static void OnChar(GLFWwindow* w, unsigned int codepoint);
    static void OnIconify(GLFWwindow* w, int iconified);

    GLFWwindow* window_ = nullptr;
    engine::Input* input_ = nullptr;
    double start_ = 0.0;
    double lastFrame_ = 0.0;
    bool iconified_ = false;
};

}  // namespace platform

// The GL context of the benchmarks that draw: one hidden GLFW window for the whole run, since
// opening a second display connection right after closing one is refused now and then.
#pragma once

#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

#include "engine/Math.h"

namespace bench {

constexpr engine::Vec2 kScreen{540.f, 960.f};

class HiddenWindow {
public:
    HiddenWindow() {
        if (!glfwInit()) return;
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        window_ = glfwCreateWindow(int(kScreen.x), int(kScreen.y), "orvo bench", nullptr, nullptr);
        if (window_) glfwMakeContextCurrent(window_);
    }
    ~HiddenWindow() {
        if (window_) glfwDestroyWindow(window_);
        glfwTerminate();
    }
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
    bool Ok() const { return window_ != nullptr; }

    static HiddenWindow& Get() {
        static HiddenWindow window;
        return window;
    }

private:
    GLFWwindow* window_ = nullptr;
};

}  // namespace bench

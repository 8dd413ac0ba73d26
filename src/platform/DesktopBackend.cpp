/*
 * Gives the engine its frame clock, input and drawing surface from one GLFW window. The
 * constructor opens the window, makes its context current and registers static callbacks, which
 * find their object through the window's user pointer. They run chiefly while PollEvents processes
 * events and write to the Input it stored in input_ just before; until the first poll that pointer
 * is null and input events are dropped. NextFrame paces and times the frames, while BeginDraw and
 * Present enclose the drawing.
 */
#include "platform/DesktopBackend.h"

#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"

// POSIX leaves this declaration to the program. OpenUrl passes it on so that the opener inherits
// the game's environment.
extern char** environ;

namespace platform {

namespace {
using engine::Key;

Key MapKey(int key) {
    // Letters and digits map by offset, which needs both enums to number them consecutively:
    // GLFW_KEY_C is two past GLFW_KEY_A, so it becomes Key::A + 2.
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return Key(int(Key::A) + (key - GLFW_KEY_A));
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) return Key(int(Key::Num0) + (key - GLFW_KEY_0));
    switch (key) {
        case GLFW_KEY_ESCAPE:
            return Key::Escape;
        case GLFW_KEY_DELETE:
            return Key::Delete;
        case GLFW_KEY_BACKSPACE:
            return Key::Backspace;
        case GLFW_KEY_SPACE:
            return Key::Space;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return Key::Enter;
        case GLFW_KEY_TAB:
            return Key::Tab;
        case GLFW_KEY_LEFT:
            return Key::Left;
        case GLFW_KEY_RIGHT:
            return Key::Right;
        case GLFW_KEY_UP:
            return Key::Up;
        case GLFW_KEY_DOWN:
            return Key::Down;
        case GLFW_KEY_LEFT_SHIFT:
            return Key::LeftShift;
        case GLFW_KEY_LEFT_CONTROL:
            return Key::LeftControl;
        case GLFW_KEY_RIGHT_SHIFT:
            return Key::RightShift;
        case GLFW_KEY_RIGHT_CONTROL:
            return Key::RightControl;
        default:
            return Key::Unknown;
    }
}

// Valid in the callbacks because the constructor stores `this` in the window before registering
// them.
DesktopBackend* Self(GLFWwindow* w) {
    return static_cast<DesktopBackend*>(glfwGetWindowUserPointer(w));
}

}  // namespace

DesktopBackend::DesktopBackend(int width, int height, const std::string& title) {
    // A display server that has just started, or just closed our last window, can refuse the
    // first connection; give it a moment.
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        // There is no pause before the first attempt, so five failures add 0.4 seconds of waiting
        // before the throw.
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        started = glfwInit() == GLFW_TRUE;
    }
    if (!started) throw std::runtime_error("no display: GLFW could not start (is DISPLAY set?)");
    // Hints apply to windows created after them, so they must come before glfwCreateWindow.
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
    if (!window_) {
        // A constructor that throws gets no destructor call, so GLFW is shut down here.
        glfwTerminate();
        throw std::runtime_error("could not open a window with an OpenGL ES 3.0 context");
    }
    glfwMakeContextCurrent(window_);
    // Acts on the current context, so it must follow glfwMakeContextCurrent. It asks Present to
    // wait for the screen's refresh.
    glfwSwapInterval(1);
    glfwSetWindowUserPointer(window_, this);
    glfwSetCursorPosCallback(window_, OnCursor);
    glfwSetMouseButtonCallback(window_, OnButton);
    glfwSetScrollCallback(window_, OnScroll);
    glfwSetKeyCallback(window_, OnKey);
    glfwSetCharCallback(window_, OnChar);
    glfwSetWindowIconifyCallback(window_, OnIconify);
    start_ = lastFrame_ = glfwGetTime();
    // A window is someone playing: the one kind of run with sound.
    engine::AudioDevice::Get().SetEnabled(true);
}

DesktopBackend::~DesktopBackend() {
    if (window_) glfwDestroyWindow(window_);
    glfwTerminate();
}

engine::FrameClock DesktopBackend::NextFrame(int targetFrameRate) {
    if (targetFrameRate > 0) {
        // At a target of 50, a frame begun at 2.000 s makes the next one due at 2.020; if it is
        // now 2.015, the thread sleeps 5 ms. A target of zero or less skips the sleep.
        const double due = lastFrame_ + 1.0 / targetFrameRate;
        const double wait = due - glfwGetTime();
        if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    const double now = glfwGetTime();
    // A frame after a stall (a dragged window, a breakpoint) counts as at most a tenth of a second.
    const float delta = float(std::min(now - lastFrame_, 0.1));
    lastFrame_ = now;
    // The cap applies to delta alone: after a two-second stall delta is 0.1, yet the elapsed time
    // has grown by two seconds.
    return {delta, now - start_, engine::WallClockNow()};
}

void DesktopBackend::PollEvents(engine::Input& input) {
    // Set before events are processed, since the callbacks write through it. The pointer is kept
    // afterwards, so the Input must outlive later event handling.
    input_ = &input;
    // A minimised window runs no frames: wait for the events that bring it back instead of polling.
    if (iconified_) {
        // The timeout brings control back to the caller about four times a second even when no
        // event comes.
        glfwWaitEventsTimeout(0.25);
    } else {
        glfwPollEvents();
    }
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    float dpi = 96.f;
    if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) {
        int mmWide = 0, mmHigh = 0;
        glfwGetMonitorPhysicalSize(monitor, &mmWide, &mmHigh);
        const GLFWvidmode* mode = glfwGetVideoMode(monitor);
        // A mode 1920 pixels wide on a monitor 508 mm (20 inches) across gives 96 dpi. The default
        // stays when the monitor, its size or its mode is unknown.
        if (mmWide > 0 && mode) dpi = float(mode->width) / (float(mmWide) / 25.4f);
    }
    input.SetScreen({float(w), float(h)}, dpi);
}

bool DesktopBackend::CloseRequested() const {
    return glfwWindowShouldClose(window_);
}

void DesktopBackend::BeginDraw(engine::Color background) {
    int w = 0, h = 0;
    // Read again at each draw, so the viewport follows a resized window.
    glfwGetFramebufferSize(window_, &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DesktopBackend::Present() {
    glfwSwapBuffers(window_);
}

void DesktopBackend::OnCursor(GLFWwindow* w, double x, double y) {
    DesktopBackend* self = Self(w);
    if (!self->input_) return;
    // Window coordinates (y down) to framebuffer pixels (y up).
    int ww = 0, wh = 0, fw = 0, fh = 0;
    glfwGetWindowSize(w, &ww, &wh);
    glfwGetFramebufferSize(w, &fw, &fh);
    // On a display with two pixels per window unit, an 800x600 window has a 1600x1200 framebuffer,
    // and the cursor at (100, 50) becomes (200, 1100). The scale falls back to 1 for a zero size,
    // which would otherwise divide by zero.
    const double sx = ww > 0 ? double(fw) / ww : 1.0, sy = wh > 0 ? double(fh) / wh : 1.0;
    self->input_->OnMouseMove({float(x * sx), float(fh - y * sy)});
}

void DesktopBackend::OnButton(GLFWwindow* w, int button, int action, int) {
    DesktopBackend* self = Self(w);
    // The cast below relies on MouseButton sharing GLFW's order of left 0, right 1, middle 2;
    // higher buttons are dropped here.
    if (!self->input_ || button > GLFW_MOUSE_BUTTON_MIDDLE || action == GLFW_REPEAT) return;
    self->input_->OnMouseButton(engine::MouseButton(button), action == GLFW_PRESS);
}

void DesktopBackend::OnScroll(GLFWwindow* w, double dx, double dy) {
    if (DesktopBackend* self = Self(w); self->input_) self->input_->OnScroll({float(dx), float(dy)});
}

void DesktopBackend::OnKey(GLFWwindow* w, int key, int, int action, int) {
    DesktopBackend* self = Self(w);
    // A held key reports one press and one release. Repeated characters still arrive through
    // OnChar.
    if (!self->input_ || action == GLFW_REPEAT) return;
    self->input_->OnKey(MapKey(key), action == GLFW_PRESS);
}

void DesktopBackend::OnChar(GLFWwindow* w, unsigned int codepoint) {
    DesktopBackend* self = Self(w);
    if (self->input_) self->input_->OnChar(char32_t(codepoint));
}

void DesktopBackend::OnIconify(GLFWwindow* w, int iconified) {
    // Needs no input_ check because it touches just this object's flag, which Paused reports and
    // PollEvents uses to choose between waiting and polling.
    Self(w)->iconified_ = iconified != 0;
}

bool DesktopBackend::CopyText(const std::string& text) {
    glfwSetClipboardString(window_, text.c_str());
    // GLFW returns no result for the copy, so true means that the text was handed over.
    return true;
}

void DesktopBackend::OpenUrl(const std::string& url) {
    // By its full path: a program of that name earlier on PATH must not be the one run.
    std::string program = "/usr/bin/xdg-open";
    // posix_spawn takes its arguments as char*, so the text is copied into writable strings that
    // live until the call returns.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("No program to open links with (" + program + "): " + url);
        return;
    }
    // The opener is reaped when it ends, without holding the frame up.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace platform

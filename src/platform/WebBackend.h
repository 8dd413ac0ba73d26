// The browser backend (Emscripten): a WebGL 2 context on the page's canvas, kept at the canvas's
// size in device pixels so frames stay sharp on high-density screens; fingers from the page's
// touch events, the mouse acting as one finger as on desktop, and the keyboard. The browser paces
// the frames; a hidden page pauses the game at once (no frames, sound held, clocks stopped).
#pragma once

#include <emscripten/html5.h>

#include <string>

#include "engine/Backend.h"

namespace platform {

class WebBackend : public engine::Backend {
public:
    // `canvas` is a CSS selector. Throws std::runtime_error when the browser gives no WebGL 2.
    explicit WebBackend(const std::string& canvas = "#canvas");
    ~WebBackend() override;

    engine::FrameClock NextFrame(int targetFrameRate) override;
    void PollEvents(engine::Input& input) override;
    bool CloseRequested() const override { return false; }
    bool Paused() const override { return hidden_; }
    void BeginDraw(engine::Color background) override;
    void Present() override {}
    bool HasDisplay() const override { return true; }
    void OpenUrl(const std::string& url) override;
    bool CopyText(const std::string& text) override;
    // Asks the browser, once a run, to keep the data folder's storage for good.
    void KeepStoredData() override;
    // The page was hidden or shown again.
    void SetHidden(bool hidden);

private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    // Page coordinates (CSS pixels, y down) to framebuffer pixels (y up).
    engine::Vec2 ToPixels(double clientX, double clientY) const;
    // Matches the drawing buffer to the canvas's CSS size times the device pixel ratio.
    void FitCanvas();

    std::string canvas_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    engine::Input* input_ = nullptr;
    int width_ = 0, height_ = 0;  // drawing buffer, device pixels
    double cssLeft_ = 0.0, cssTop_ = 0.0, pixelRatio_ = 1.0, cssPixelsPerInch_ = 96.0;
    double start_ = 0.0, lastFrame_ = 0.0;
    bool hidden_ = false;
};

}  // namespace platform

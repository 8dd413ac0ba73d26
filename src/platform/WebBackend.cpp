#include "platform/WebBackend.h"

#include <GLES3/gl3.h>
#include <emscripten.h>

#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace platform {

namespace {
using engine::Key;

// The canvas's place on the page in CSS pixels: left, top, width, height.
EM_JS(void, orvo_canvas_rect, (const char* selector, double* out), {
    const canvas = document.querySelector(UTF8ToString(selector));
    const rect = canvas ? canvas.getBoundingClientRect() : {left : 0, top : 0, width : 0, height : 0};
    HEAPF64[out >> 3] = rect.left;
    HEAPF64[(out >> 3) + 1] = rect.top;
    HEAPF64[(out >> 3) + 2] = rect.width;
    HEAPF64[(out >> 3) + 3] = rect.height;
});

// Defined by the page's storage script (web/storage.js).
EM_JS(void, orvo_persist_storage, (), { orvoPersistStorage(); });

// What the page's safe area leaves out on each side of the canvas, in CSS pixels: left, top, right,
// bottom.
EM_JS(void, orvo_safe_area_insets, (const char* selector, double* out), {
    const canvas = document.querySelector(UTF8ToString(selector));
    // Quoted, so the optimiser keeps the page's names.
    const orvo = window['orvo'];
    const page = orvo && orvo['safeAreaInsets'] ? orvo['safeAreaInsets']() : [ 0, 0, 0, 0 ];
    const rect = canvas ? canvas.getBoundingClientRect() : {left : 0, top : 0, right : 0, bottom : 0};
    const edges = [ rect.left, rect.top, window.innerWidth - rect.right, window.innerHeight - rect.bottom ];
    for (let i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = Math.max(0, page[i] - edges[i]);
});

EM_JS(void, orvo_open_url, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });
// A page the browser does not let write the clipboard (not focused, no gesture) only misses the copy.
EM_JS(bool, orvo_copy_text, (const char* text), {
    if (!navigator.clipboard) return false;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function(){});
    return true;
});

// CSS pixels per inch. A CSS pixel is 1/96 inch on a desk; phone browsers size theirs as Android's
// density-independent pixel, 1/160 inch, so swipe lengths in inches feel the same as in the app.
EM_JS(double, orvo_css_pixels_per_inch, (),
      { return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 160 : 96; });

// The page tells the game when it is hidden or shown: another app or tab in front, the screen off,
// the page closing or going into the browser's back-forward cache (pagehide, which a closing page
// may send without a visibilitychange first).
// clang-format off
EM_JS(void, orvo_watch_page, (), {
    var tell = function() { _orvo_page_hidden(document.hidden ? 1 : 0); };
    document.addEventListener('visibilitychange', tell);
    window.addEventListener('pageshow', tell);
    window.addEventListener('pagehide', function() { _orvo_page_hidden(1); });
});
// clang-format on

WebBackend* g_shown = nullptr;  // the backend the page's visibility goes to

// KeyboardEvent.code names the physical key, whatever the layout.
Key MapKey(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
        return Key(int(Key::A) + (code[3] - 'A'));
    }
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
        return Key(int(Key::Num0) + (code[5] - '0'));
    }
    static constexpr std::pair<std::string_view, Key> kNamed[] = {
        {"Escape", Key::Escape},
        {"Delete", Key::Delete},
        {"Backspace", Key::Backspace},
        {"Space", Key::Space},
        {"Enter", Key::Enter},
        {"NumpadEnter", Key::Enter},
        {"Tab", Key::Tab},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"ShiftLeft", Key::LeftShift},
        {"ControlLeft", Key::LeftControl},
        {"ShiftRight", Key::RightShift},
        {"ControlRight", Key::RightControl},
    };
    for (const auto& [name, key] : kNamed) {
        if (code == name) return key;
    }
    return Key::Unknown;
}

// Keys the page would otherwise act on (scrolling, moving the focus, going back); none types a
// character, so keeping them from the page loses no keypress.
bool PageWouldUse(Key key) {
    return key == Key::Tab || key == Key::Backspace || (key >= Key::Left && key <= Key::Down);
}

}  // namespace

WebBackend::WebBackend(const std::string& canvas) : canvas_(canvas) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    // Edges on high-density screens are fine without it, and it costs phones fill rate.
    attributes.antialias = emscripten_get_device_pixel_ratio() < 2.0;
    attributes.depth = EM_TRUE;
    // Each frame draws the whole picture; keeping the last one would cost phones a copy a frame.
    attributes.preserveDrawingBuffer = EM_FALSE;
    context_ = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
    if (context_ <= 0) throw std::runtime_error("this browser gives no WebGL 2 context");
    emscripten_webgl_make_context_current(context_);
    FitCanvas();
    engine::AudioDevice::Get().SetEnabled(true);

    const char* target = canvas_.c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, OnTouch);
    // Presses start on the canvas; moves and releases are followed outside it too, as a drag would be.
    emscripten_set_mousedown_callback(target, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keypress_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    g_shown = this;
    orvo_watch_page();
    cssPixelsPerInch_ = orvo_css_pixels_per_inch();
    start_ = lastFrame_ = emscripten_get_now() / 1000.0;
}

WebBackend::~WebBackend() {
    g_shown = nullptr;
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(context_);
}

engine::FrameClock WebBackend::NextFrame(int) {
    const double now = emscripten_get_now() / 1000.0;
    // A frame after a stall (a tab in the background) counts as at most a tenth of a second.
    const float delta = float(std::min(now - lastFrame_, 0.1));
    lastFrame_ = now;
    return {delta, now - start_, engine::WallClockNow()};
}

void WebBackend::PollEvents(engine::Input& input) {
    // Events arrive between frames, straight into the input of the frame being polled.
    input_ = &input;
    FitCanvas();
    input.SetScreen({float(width_), float(height_)}, float(cssPixelsPerInch_ * pixelRatio_));
    double insets[4];
    orvo_safe_area_insets(canvas_.c_str(), insets);
    input.SetSafeAreaInsets(engine::Vec4(insets[0], insets[1], insets[2], insets[3]) * float(pixelRatio_));
}

void WebBackend::BeginDraw(engine::Color background) {
    glViewport(0, 0, width_, height_);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool WebBackend::CopyText(const std::string& text) {
    return orvo_copy_text(text.c_str());
}

void WebBackend::OpenUrl(const std::string& url) {
    orvo_open_url(url.c_str());
}

void WebBackend::KeepStoredData() {
    orvo_persist_storage();
}

void WebBackend::FitCanvas() {
    double rect[4];
    orvo_canvas_rect(canvas_.c_str(), rect);
    cssLeft_ = rect[0];
    cssTop_ = rect[1];
    pixelRatio_ = std::max(emscripten_get_device_pixel_ratio(), 0.5);
    const int width = std::max(1, int(rect[2] * pixelRatio_ + 0.5));
    const int height = std::max(1, int(rect[3] * pixelRatio_ + 0.5));
    if (width != width_ || height != height_) {
        emscripten_set_canvas_element_size(canvas_.c_str(), width, height);
        width_ = width;
        height_ = height;
    }
}

engine::Vec2 WebBackend::ToPixels(double clientX, double clientY) const {
    return {float((clientX - cssLeft_) * pixelRatio_), float(height_ - (clientY - cssTop_) * pixelRatio_)};
}

EM_BOOL WebBackend::OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto* self = static_cast<WebBackend*>(data);
    if (!self->input_) return EM_TRUE;
    const engine::TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? engine::TouchPhase::Began
                                     : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? engine::TouchPhase::Moved
                                     : type == EMSCRIPTEN_EVENT_TOUCHEND  ? engine::TouchPhase::Ended
                                                                          : engine::TouchPhase::Canceled;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = e->touches[i];
        if (touch.isChanged) {
            self->input_->OnTouch(int(touch.identifier), phase,
                                  self->ToPixels(double(touch.clientX), double(touch.clientY)));
        }
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL WebBackend::OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto* self = static_cast<WebBackend*>(data);
    if (!self->input_) return EM_FALSE;
    self->input_->OnMouseMove(self->ToPixels(double(e->clientX), double(e->clientY)));
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button <= 2) {
        // The browser numbers the middle button 1 and the right one 2.
        static constexpr engine::MouseButton kButtons[] = {
            engine::MouseButton::Left, engine::MouseButton::Middle, engine::MouseButton::Right};
        self->input_->OnMouseButton(kButtons[e->button], type == EMSCRIPTEN_EVENT_MOUSEDOWN);
    }
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL WebBackend::OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    auto* self = static_cast<WebBackend*>(data);
    if (!self->input_) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYPRESS) {
        if (e->charCode >= 32) self->input_->OnChar(char32_t(e->charCode));
        return EM_FALSE;
    }
    const Key key = MapKey(e->code);
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat) return PageWouldUse(key);
    if (key != Key::Unknown) self->input_->OnKey(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return PageWouldUse(key);
}

void WebBackend::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    // A hidden page may still be given frames, and a closing one gets none: the game stops now,
    // and goes on from the next frame once shown again.
    if (hidden) {
        emscripten_pause_main_loop();
    } else {
        emscripten_resume_main_loop();
    }
    if (engine::Engine::HasCurrent()) engine::Engine::Current().SetApplicationPaused(hidden);
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void orvo_page_hidden(int hidden) {
    if (platform::g_shown) platform::g_shown->SetHidden(hidden != 0);
}

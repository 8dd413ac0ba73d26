/*
 * Puts queued messages on screen one after another. Show only logs and queues; Update does the
 * rest, taking down a message whose time is up and building the next one's view. current_ doubles
 * as the marker that a message is up, so Update starts the next one only while it is empty.
 */
#include "sdk/Toasts.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

using namespace engine;

namespace {
// Above everything, the full-screen ad included, as Android shows them; they never take a touch.
constexpr int kToastSortingOrder = 32500;
const Color kPanel{0.15f, 0.15f, 0.18f, 0.9f};

double ToastClock() {
    return Engine::Current().time.RealtimeSinceStartup();
}
}  // namespace

void Toasts::Show(const std::string& text, float seconds) {
    Log::Info("Toast: " + text);
    log_.Append("toast", text, nlohmann::json::object());
    queue_.push_back({text, seconds});
}

std::string Toasts::Current() const {
    return current_;
}

void Toasts::Update() {
    // Dismissing comes first, so the next message can start in the same call: one shown at 10.0
    // for 2 s gives way at the first update at or after 12.0.
    if (!current_.empty() && ToastClock() >= endsAt_) Dismiss();
    if (current_.empty() && !queue_.empty()) {
        // Copied, since pop_front destroys the element a reference would name.
        const Toast next = queue_.front();
        queue_.pop_front();
        Present(next);
    }
}

void Toasts::Present(const Toast& toast) {
    current_ = toast.text;
    endsAt_ = ToastClock() + toast.seconds;
    World& world = Engine::Current().world;
    SceneObject& root = world.CreateObject("Toast");
    world.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().sortingOrder = kToastSortingOrder;
    root.AddComponent<RectTransform>();
    Image& panel = CreatePanel(world, root, "Panel", kPanel);
    panel.raycastTarget = false;  // a toast never takes a touch
    Text& text = CreateText(world, panel.Owner(), "Text", toast.text, 48.f, Color{1.f});
    text.Owner().GetComponent<RectTransform>()->Stretch(20.f);
    // As wide as the message, up to nearly the canvas's width, where it wraps.
    const float width = std::min(text.PreferredSize().x + 120.f, 980.f);
    // A preferred width of 300 gives 420 by 130; 900 would give 1020, so it is held at 980 and
    // gets the taller 200.
    const float height = width < 980.f ? 130.f : 200.f;
    panel.Owner().GetComponent<RectTransform>()->Place({0.5f, 0.f}, {width, height}, {0.f, 150.f});
    view_ = root;
}

void Toasts::Dismiss() {
    current_.clear();
    // The view is held weakly, so it may already be gone.
    if (SceneObject* view = view_.Get()) view->GetWorld().Destroy(*view);
    view_.Reset();
}

}  // namespace sdk

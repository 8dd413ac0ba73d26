// The full-screen ad the desktop ad network draws over everything: a card that says it is an
// advertisement, a countdown, and a close button named "closeAdButton" that appears when the
// countdown ends; a skippable ad also has "skipAdButton" while the countdown runs. It only draws
// and reports taps; the network decides what they mean.
//
//   AdScreen& screen = AdScreen::Open(world, "Rewarded video", true);
//   Connection c = screen.closeTapped.Connect([this] { CloseAd(); });
//   screen.ShowRemaining(3.2f);   // each frame; 0 shows the close button
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"

namespace engine {
class Button;
class Text;
class World;
}  // namespace engine

namespace sdk {

class AdScreen : public engine::Component {
public:
    static constexpr const char* kCloseButton = "closeAdButton";
    static constexpr const char* kSkipButton = "skipAdButton";

    // Builds the screen on an object of its own that survives scene changes, above every canvas.
    static AdScreen& Open(engine::World& world, const std::string& kind, bool skippable);

    engine::Signal<> closeTapped;
    engine::Signal<> skipTapped;
    engine::Signal<> cardTapped;

    // Seconds until the ad may be closed; at 0 the countdown gives way to the close button.
    void ShowRemaining(float seconds);
    bool CloseButtonShown() const;
    // Takes the screen away (at the end of the frame).
    void Close();

private:
    engine::Weak<engine::Text> countdown;
    engine::Weak<engine::Button> closeButton;
    engine::Weak<engine::Button> skipButton;
    engine::Connection onClose;
    engine::Connection onSkip;
    engine::Connection onCard;
};

}  // namespace sdk

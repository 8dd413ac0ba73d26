// What a platform gives the engine: a frame clock, input events, a place to show frames and the
// device services. Desktop (GLFW), headless and, later, web and Android implement it.
#pragma once

#include <chrono>
#include <string>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

struct FrameClock {
    float deltaTime;   // seconds since the last frame
    double realtime;   // seconds since start
    double wallClock;  // seconds since 1970
};

// The wall clock now, as FrameClock counts it.
inline double WallClockNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class Backend {
public:
    virtual ~Backend() = default;

    // Waits as long as the target frame rate asks, then reads the clocks for the next frame.
    virtual FrameClock NextFrame(int targetFrameRate) = 0;
    // Feeds the input that arrived since the last call, and the screen size.
    virtual void PollEvents(Input& input) = 0;
    // True once the user closed the window or the app was told to stop.
    virtual bool CloseRequested() const = 0;
    // True while the app is in the background (window minimised or hidden).
    virtual bool Paused() const { return false; }
    // Starts drawing a frame: the whole framebuffer cleared to `background`.
    virtual void BeginDraw(Color background) = 0;
    // Shows the frame that was drawn.
    virtual void Present() = 0;
    virtual bool HasDisplay() const = 0;

    virtual void OpenUrl(const std::string& url);
    // True where an installed app can take a deep link of its own scheme ("fb://..."); desktop and
    // browser hand every address to the web browser.
    virtual bool OpensAppLinks() const { return false; }
    // Puts `text` on the system's clipboard; false where there is none.
    virtual bool CopyText(const std::string& text) { return false; }
    // Asks that the data folder be kept when the device runs short of space (a browser may clear a
    // site's storage otherwise); called once the player has progress worth keeping. Files on a
    // disk are kept anyway: nothing to do there.
    virtual void KeepStoredData() {}
};

}  // namespace engine

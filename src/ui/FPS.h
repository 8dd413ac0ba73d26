// A frame-rate readout: frames per second of real time, measured over windows of about one
// second; frames longer than 0.2 s (a load, the first frame) are left out. A debugging aid: the
// text shows only while the tuning panel is open.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class FPS : public engine::Component {
public:
    engine::Weak<engine::Text> fpsText;  // may be absent; not on this component's object

    void Update() override;
    // One frame that ended at `now` seconds of real time since start-up.
    void Count(double now);

private:
    float time = 0.f;     // real time at the previous frame, seconds
    float seconds = 0.f;  // accumulated in this window
    int frames = 0;
};

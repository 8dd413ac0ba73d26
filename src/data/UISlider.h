// One labelled row of the tuning panel: the option's name, a slider and the number it shows.
// The row is the slider's one listener: every value the slider reports, also one it had to clamp
// into new limits, becomes the row's value, its shown number and a call of its callback.
//
//   row.Attach(name, slider, number);   // when the row is built
//   row.Init("Animals speed", Config::AnimalsSpeed(), 1, 10, [](float v) { Config::SetAnimalsSpeed(v); });
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Orvo {

class UISlider : public engine::Component {
public:
    using Callback = std::function<void(float)>;

    // Takes the row's controls and makes UpdateValue the slider's only listener. Done when the
    // row is built rather than on Awake, which an object under a hidden panel does not get yet.
    void Attach(engine::Text& name, engine::Slider& control, engine::Text& number);

    float value() const { return _curvalue; }
    // Shows `name`, then sets the range and the value; the slider reports a value it had to clamp.
    void Init(std::string name, float value, float min, float max, Callback onValueChanged);
    void SetValue(float v);

    engine::Weak<engine::Text> txtName;
    engine::Weak<engine::Slider> slider;
    engine::Weak<engine::Text> txtNumb;  // at most two decimals, no trailing zeros
    float minValue = 0.f;
    float maxValue = 1.f;
    Callback onValueChanged;

private:
    void UpdateValue(float v);
    void ShowNumber(float v);

    float _curvalue = 0.f;
    engine::Connection sliderListener_;
};

}  // namespace Orvo

// One labelled row of the tuning panel: the option's name, a slider and the number it shows.
//
//   row.Init("Animals speed", Config::AnimalsSpeed(), 1, 10, [](float v) { Config::SetAnimalsSpeed(v); });
#pragma once

#include <functional>
#include <string>

#include "data/SliderModel.h"
#include "engine/Component.h"

namespace Orvo {

class UISlider : public engine::Component {
public:
    using Callback = std::function<void(float)>;

    UISlider();

    float value() const { return _curvalue; }
    // Shows `name`, then sets the range and the value; the slider reports a value it had to clamp.
    void Init(std::string name, float value, float min, float max, Callback onValueChanged);
    void SetValue(float v) { slider.SetValue(v); }

    std::string txtName;
    SliderModel slider;
    std::string txtNumb;  // at most two decimals, no trailing zeros
    float minValue = 0.f;
    float maxValue = 1.f;
    Callback onValueChanged;

private:
    void UpdateValue(float v);

    float _curvalue = 0.f;
};

}  // namespace Orvo

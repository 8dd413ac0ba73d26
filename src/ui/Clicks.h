// The button connections a screen keeps: each click calls the screen while the screen lives.
//
//   clicks.Bind(*nextButton, [this] { Next(); });
#pragma once

#include <functional>
#include <vector>

#include "engine/Signal.h"
#include "engine/ui/Button.h"

namespace Orvo {

class Clicks {
public:
    void Bind(engine::Button& button, std::function<void()> onClick) {
        connections.push_back(button.onClick.Connect(std::move(onClick)));
    }

private:
    std::vector<engine::Connection> connections;
};

}  // namespace Orvo

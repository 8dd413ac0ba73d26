// The popup that asks whether to leave the game; the back key closes it.
#pragma once

#include "core/Popup.h"
#include "ui/Clicks.h"

namespace Orvo {

class UIExit : public Popup {
public:
    Clicks clicks;

    void Back();
    void Exit();
    void OnBackButtonPressed() override { Back(); }
};

}  // namespace Orvo

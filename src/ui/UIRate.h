// The rating popup: the player picks one to five stars; four or more go to the store page. Every
// rating is logged, and the popup thanks the player and closes itself.
#pragma once

#include <array>

#include "core/Popup.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/Clicks.h"

namespace Orvo {

class UIRate : public Popup {
public:
    engine::Weak<engine::Button> thankButton;
    std::array<engine::Weak<engine::SceneObject>, 3> buttons;  // the rating controls, hidden once rated
    Clicks clicks;

    static constexpr int kStoreStars = 4;  // ratings from here on open the store page

    void OnEnable() override;
    void OnDisable() override;
    void Rate(int count);
    void Close();
    void OnBackButtonPressed() override { Close(); }

private:
    engine::RoutineHandle closeAfterThanks;  // the timed close of this opening
};

}  // namespace Orvo

// What play asks of the screens, served by the screens of this folder: the coin counter and
// messages to the player; opening screens goes through the scene manager as by default.
#pragma once

#include "gameplay/PlayServices.h"

namespace Orvo {

class UiScreenService : public ScreenService {
public:
    void ShowCoinAmount(int32_t amount) override;
    void ShowMessage(const std::string& text) override;
};

}  // namespace Orvo

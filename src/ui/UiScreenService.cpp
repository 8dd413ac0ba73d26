/*
 * Passes coin amounts and messages on to the UI functions that show them.
 */
#include "ui/UiScreenService.h"

#include "ui/MessageToast.h"
#include "ui/UIGlobal.h"

namespace Orvo {

void UiScreenService::ShowCoinAmount(int32_t amount) {
    UIGlobal::ShowCointAmount(amount);
}

void UiScreenService::ShowMessage(const std::string& text) {
    ScreenService::ShowMessage(text);
    // Without the qualifier this would call the member itself and recurse.
    Orvo::ShowMessage(text);
}

}  // namespace Orvo

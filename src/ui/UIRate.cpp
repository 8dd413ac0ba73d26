#include "ui/UIRate.h"

#include "core/SceneManager.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "services/Analytics.h"
#include "ui/Links.h"

namespace Orvo {

namespace {
constexpr float kThanksTime = 1.f;  // seconds the thanks show before the popup closes

void ShowRatingControls(const std::array<engine::Weak<engine::SceneObject>, 3>& controls, bool shown) {
    for (const auto& control : controls) {
        if (engine::SceneObject* o = control.Get()) o->SetActive(shown);
    }
}

// Closes the popup on top only while it is still this one: the player may have closed the rating
// and opened another popup in the meantime.
engine::Routine CloseAfterThanks(engine::Weak<UIRate> rate) {
    co_await engine::WaitForSeconds{kThanksTime};
    SceneManager* manager = SceneManager::Instance();
    if (!manager || manager->VisiblePopups().empty()) co_return;
    if (rate && manager->VisiblePopups().back().Get() == rate.Get()) manager->ClosePopup();
}
}  // namespace

void UIRate::OnEnable() {
    if (engine::Button* thanks = thankButton.Get()) thanks->Owner().SetActive(false);
    // Undoes what Rate() did in an earlier showing, which left the controls hidden.
    ShowRatingControls(buttons, true);
}

void UIRate::OnDisable() {
    closeAfterThanks.Stop();
}

void UIRate::Rate(int count) {
    if (Analytics* analytics = Analytics::Instance())
        analytics->LogEvent(engine::Format("rate_select_{0}", count));
    if (count >= kStoreStars) OpenLink(Links().storePage);
    if (engine::Button* thanks = thankButton.Get()) thanks->Owner().SetActive(true);
    ShowRatingControls(buttons, false);
    closeAfterThanks.Stop();
    closeAfterThanks = engine::StartRoutine(*this, CloseAfterThanks(this));
}

void UIRate::Close() {
    closeAfterThanks.Stop();
    if (SceneManager* manager = SceneManager::Instance()) manager->ClosePopup();
}

}  // namespace Orvo

/*
 * Finds the vertical stretch of the safe area that marked interface elements leave free. Elements
 * are in the world's list while enabled; PlayArea skips those that are hidden or off screen and
 * lets the rest push the top edge down or the bottom edge up. It needs a running engine, whose
 * input supplies the safe area.
 */
#include "engine/ui/CoversView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CoversView::OnEnable() {
    GetWorld().coversView_.push_back(this);
}

void CoversView::OnDisable() {
    std::erase(GetWorld().coversView_, this);
}

const std::vector<CoversView*>& CoversView::Enabled(const World& world) {
    return world.coversView_;
}

namespace {
// A screen on its way out (its group no longer takes touches) or not faded in yet covers nothing.
bool Shown(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        // Groups are judged one at a time, so a half-faded screen still covers; disabled groups
        // are ignored.
        if (group && group->Enabled() && (!group->interactable || group->alpha <= 0.f)) return false;
    }
    return true;
}
}  // namespace

UiRect PlayArea(const World& world, bool playing) {
    const UiRect safe = SafeScreenArea();
    float bottom = safe.min.y, top = safe.max.y;
    const float middle = safe.Center().y;
    for (const CoversView* cover : CoversView::Enabled(world)) {
        if ((playing && cover->untilPlay) || !cover->Owner().ActiveInHierarchy() || !Shown(cover->Owner()))
            continue;
        const RectTransform* rect = cover->Owner().GetComponent<RectTransform>();
        if (!rect) continue;
        const UiRect r = rect->ScreenRect();
        const bool onScreen = r.max.x > safe.min.x && r.min.x < safe.max.x && r.max.y > safe.min.y &&
                              r.min.y < safe.max.y && r.Size().x > 0.f && r.Size().y > 0.f;
        if (!onScreen) continue;
        // The centre picks the edge: in a safe area from 0 to 1920, a panel spanning 1700 to 1900
        // lowers the top to 1700.
        if (r.Center().y >= middle) {
            top = std::min(top, r.min.y);
        } else {
            bottom = std::max(bottom, r.max.y);
        }
    }
    // Bands that cross leave an area of zero height instead of a negative one.
    return {{safe.min.x, bottom}, {safe.max.x, std::max(top, bottom)}};
}

}  // namespace engine

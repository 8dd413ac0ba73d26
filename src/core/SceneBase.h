// A screen or popup: initialised with a payload, animated in and out. A screen that animates
// must tell the scene manager when each animation has ended; the base forms end at once.
#pragma once

#include <any>

#include "core/SceneID.h"
#include "engine/Component.h"

namespace Orvo {

// What a screen is opened with: any value, read back with std::any_cast; empty for every screen
// of the game so far.
using SceneData = std::any;

class SceneBase : public engine::Component {
public:
    // Parked and reused when closed, instead of destroyed and loaded again.
    bool AliveAfterClose() const { return aliveAfterClose; }
    void SetAliveAfterClose(bool alive) { aliveAfterClose = alive; }
    SceneID Id() const { return id; }
    void SetId(SceneID sceneId) { id = sceneId; }

    virtual void Init(const SceneData& data) {}
    virtual void OnBackButtonPressed() {}
    virtual void AnimateIn();
    virtual void AnimateOut();

protected:
    bool aliveAfterClose = true;
    SceneID id = SceneID::END;
};

// A full screen.
class Scene : public SceneBase {};

}  // namespace Orvo

// The scene manager's actions, one type per action, each beside the request that queues it. An
// action starts when it reaches the head of the queue; one that loads a screen places it when it
// arrives; one that animates a screen out goes on when that screen reports the end.
#include <algorithm>

#include "core/SceneManager.h"

namespace Orvo {

namespace {
template <typename T>
void Remove(std::vector<engine::Weak<T>>& list, const SceneBase* screen) {
    std::erase_if(list, [screen](const engine::Weak<T>& w) { return w.Get() == screen; });
}
}  // namespace

struct SceneManager::SceneAction : Action {
    SceneAction(ActionType type, SceneID id) : Action(type), sceneId(id) {}
    SceneID sceneId;
};

// --- OpenScene: the screen, loaded or taken from the pool, animates in on top of the others;
// opened `Single`, it replaces them.

struct SceneManager::SceneOpenAction final : SceneAction {
    SceneOpenAction(SceneID id, SceneData d, SceneOpenType type)
        : SceneAction(ActionType::OpenScene, id), openType(type), data(std::move(d)) {}

    void Start(SceneManager& m) override { m.LoadScene(sceneId); }

    void Place(SceneManager& m, SceneBase& screen) override {
        if (openType == SceneOpenType::Single) m.ConsumeVisibleScenes();
        screen.Owner().SetParent(m.sceneNode);
        screen.SetId(sceneId);
        if (auto* full = dynamic_cast<Scene*>(&screen)) m.visibleScenes.emplace_back(full);
        screen.Init(data);
        screen.AnimateIn();  // completes the action when it is in
    }

    SceneOpenType openType;
    SceneData data;
};

void SceneManager::OpenScene(SceneID sceneId, SceneData data, SceneOpenType openType) {
    Enqueue(std::make_unique<SceneOpenAction>(sceneId, std::move(data), openType));
}

// --- PreloadScene: the screen is loaded and parked, inactive, for a later opening.

struct SceneManager::ScenePreloadAction final : SceneAction {
    explicit ScenePreloadAction(SceneID id) : SceneAction(ActionType::PreloadScene, id) {}

    void Start(SceneManager& m) override { m.LoadScene(sceneId); }

    void Place(SceneManager& m, SceneBase& screen) override {
        screen.Owner().SetParent(m.poolNode);
        screen.Owner().SetActive(false);
        screen.SetId(sceneId);
        m.Complete();
    }
};

void SceneManager::PreloadScene(SceneID sceneId) {
    Enqueue(std::make_unique<ScenePreloadAction>(sceneId));
}

// --- CloseScene: the screen (END: the topmost) animates out and is parked or destroyed.

struct SceneManager::SceneCloseAction final : SceneAction {
    explicit SceneCloseAction(SceneID id) : SceneAction(ActionType::CloseScene, id) {}

    void Start(SceneManager& m) override {
        Scene* screen = nullptr;
        if (sceneId == SceneID::END) {
            if (!m.visibleScenes.empty()) screen = m.visibleScenes.back().Get();
        } else {
            // Closing a screen that is parked or not held leaves it closed.
            auto* held = dynamic_cast<Scene*>(m.GetLoadedScene(sceneId));
            auto visible = std::find(m.visibleScenes.begin(), m.visibleScenes.end(), held);
            if (held && visible != m.visibleScenes.end()) screen = held;
        }
        if (!screen) {
            m.Complete();
            return;
        }
        Remove(m.visibleScenes, screen);
        screen->AnimateOut();
    }

    void OnAnimatedOut(SceneManager& m, SceneBase& screen) override {
        m.Consume(screen);
        m.Complete();
    }
};

void SceneManager::CloseScene(SceneID sceneId) {
    Enqueue(std::make_unique<SceneCloseAction>(sceneId));
}

// --- CloseScenes: every visible screen goes at once, without animation.

struct SceneManager::ScenesCloseAction final : Action {
    ScenesCloseAction() : Action(ActionType::CloseScenes) {}

    void Start(SceneManager& m) override {
        m.ConsumeVisibleScenes();
        m.Complete();
    }
};

void SceneManager::CloseScenes() {
    Enqueue(std::make_unique<ScenesCloseAction>());
}

// --- ReloadScene: a screen that survives closing is initialised again; any other is destroyed
// and a fresh copy loaded into its place.

struct SceneManager::SceneReloadAction final : SceneAction {
    SceneReloadAction(SceneID id, SceneData d)
        : SceneAction(ActionType::ReloadScene, id), data(std::move(d)) {}

    void Start(SceneManager& m) override {
        SceneBase* screen = m.GetLoadedScene(sceneId);
        if (!screen || !screen->Owner().ActiveInHierarchy()) {
            m.Complete();
            return;
        }
        if (screen->AliveAfterClose()) {
            screen->Init(data);
            m.Complete();
            return;
        }
        index = int(screen->Owner().SiblingIndex());
        Remove(m.visibleScenes, screen);
        m.scenes.erase(screen->Owner().Name());
        m.GetWorld().Destroy(screen->Owner());
        m.LoadScene(sceneId);
    }

    void Place(SceneManager& m, SceneBase& screen) override {
        screen.Owner().SetParent(m.sceneNode);
        screen.Owner().SetSiblingIndex(size_t(index));
        screen.SetId(sceneId);
        const size_t at = std::min(size_t(index), m.visibleScenes.size());
        if (auto* full = dynamic_cast<Scene*>(&screen)) {
            m.visibleScenes.emplace(m.visibleScenes.begin() + long(at), full);
        }
        screen.Init(data);
        screen.AnimateIn();  // completes the action when it is in
    }

    SceneData data;
    int index = 0;  // the old screen's place, taken by the fresh copy
};

void SceneManager::ReloadScene(SceneID sceneId, SceneData data) {
    Enqueue(std::make_unique<SceneReloadAction>(sceneId, std::move(data)));
}

// --- ReloadScenes: every visible screen goes, and an opening of each is queued behind the queue.

struct SceneManager::ScenesReloadAction final : Action {
    ScenesReloadAction() : Action(ActionType::ReloadScenes) {}

    void Start(SceneManager& m) override {
        auto visible = std::move(m.visibleScenes);
        m.visibleScenes.clear();
        for (auto& screen : visible) {
            if (!screen) continue;
            m.OpenScene(screen->Id());
            m.Consume(*screen);
        }
        m.Complete();
    }
};

void SceneManager::ReloadScenes() {
    Enqueue(std::make_unique<ScenesReloadAction>());
}

// --- OpenPopup: the popup on top animates out and stays beneath; then the new one, loaded or
// taken from the pool, animates in. The first popup raises the shield.

struct SceneManager::PopupOpenAction final : Action {
    PopupOpenAction(SceneID id, SceneData d)
        : Action(ActionType::OpenPopup), sceneId(id), data(std::move(d)) {}

    void Start(SceneManager& m) override {
        SceneBase* held = m.GetLoadedScene(sceneId);
        if (held && held->Owner().ActiveInHierarchy()) {
            m.Complete();  // already showing
        } else if (m.visiblePopups.empty()) {
            m.ShowPopupShield();
            m.LoadScene(sceneId);
        } else {
            m.visiblePopups.back()->AnimateOut();
        }
    }

    void OnAnimatedOut(SceneManager& m, SceneBase& below) override {
        below.Owner().SetActive(false);
        m.LoadScene(sceneId);
    }

    void Place(SceneManager& m, SceneBase& popup) override {
        popup.Owner().SetParent(m.popupNode);
        popup.SetId(sceneId);
        if (auto* p = dynamic_cast<Popup*>(&popup)) m.visiblePopups.emplace_back(p);
        popup.Init(data);
        popup.AnimateIn();  // completes the action when it is in
    }

    SceneID sceneId;
    SceneData data;
};

void SceneManager::OpenPopup(SceneID sceneId, SceneData data) {
    Enqueue(std::make_unique<PopupOpenAction>(sceneId, std::move(data)));
}

// --- ClosePopup: the top popup animates out and goes; the one beneath, if any, animates in again.
// The shield drops as the last popup starts to leave.

struct SceneManager::PopupCloseAction : Action {
    PopupCloseAction() : Action(ActionType::ClosePopup) {}

    void Start(SceneManager& m) override {
        if (m.visiblePopups.empty()) {
            m.Complete();
            return;
        }
        Popup* top = m.visiblePopups.back().Get();
        m.visiblePopups.pop_back();
        top->AnimateOut();
        if (m.visiblePopups.empty()) m.HidePopupShield();
    }

    void OnAnimatedOut(SceneManager& m, SceneBase& popup) override {
        m.Consume(popup);
        if (m.visiblePopups.empty()) {
            m.Complete();
            return;
        }
        Popup* below = m.visiblePopups.back().Get();
        below->Owner().SetActive(true);
        below->AnimateIn();  // completes the action when it is in
    }

protected:
    explicit PopupCloseAction(ActionType type) : Action(type) {}
};

void SceneManager::ClosePopup() {
    Enqueue(std::make_unique<PopupCloseAction>());
}

// --- ClosePopups: starts as ClosePopup; once the top popup is out, every popup goes with it.

struct SceneManager::PopupsCloseAction final : PopupCloseAction {
    PopupsCloseAction() : PopupCloseAction(ActionType::ClosePopups) {}

    void OnAnimatedOut(SceneManager& m, SceneBase& popup) override {
        m.Consume(popup);
        auto rest = std::move(m.visiblePopups);
        m.visiblePopups.clear();
        for (auto& below : rest) {
            if (below) m.Consume(*below);
        }
        m.HidePopupShield();
        m.Complete();
    }
};

void SceneManager::ClosePopups() {
    Enqueue(std::make_unique<PopupsCloseAction>());
}

}  // namespace Orvo

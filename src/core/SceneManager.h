// The only way to show or hide screens and popups. Every request queues one action; the frame
// update starts the next action only when the previous one has completed, and an action that
// shows or hides a screen completes only when that screen's animation has ended.
//
//   SceneManager::Instance()->OpenScene(SceneID::Shop);
//   SceneManager::Instance()->CloseScene(SceneID::Home);   // starts once the shop is in
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/Popup.h"
#include "core/SceneBase.h"
#include "core/SceneID.h"
#include "core/SceneShield.h"
#include "core/Singleton.h"

namespace Orvo {

class SceneManager : public Singleton<SceneManager> {
public:
    enum class ActionType {
        OpenScene = 0,
        CloseScene = 1,
        CloseScenes = 2,
        PreloadScene = 3,
        ReloadScene = 4,
        ReloadScenes = 5,
        OpenPopup = 6,
        ClosePopup = 7,
        ClosePopups = 8,
    };
    // One queued request; which fields matter depends on the type.
    struct Action {
        ActionType type;
        SceneID sceneId = SceneID::END;
        SceneOpenType openType = SceneOpenType::Additive;
        void* data = nullptr;
        int index = 0;  // a reloaded screen's place among the visible ones
    };

    static inline bool Initialized = false;

    // Set in the scene that holds the manager.
    engine::Weak<engine::Image> loadingScreen;  // the splash image; its parent is the splash screen
    engine::Weak<SceneShield> popupShield;
    engine::Weak<LoadingShield> loadingShield;

    void Awake() override;
    void Update() override;

    // --- requests: each queues one action and returns
    void OpenScene(SceneID sceneId, void* data = nullptr, SceneOpenType openType = SceneOpenType::Additive);
    void PreloadScene(SceneID sceneId);
    void CloseScene() { CloseScene(SceneID::END); }
    void CloseScene(SceneID sceneId);
    void CloseScenes();
    void OpenPopup(SceneID sceneId, void* data = nullptr);
    void ClosePopup();
    void ClosePopups();
    void ReloadScenes();
    void ReloadScene(SceneID sceneId, void* data = nullptr);

    // --- immediate
    // Shows the loading shield; `onComplete` runs once it is up (at once without a shield).
    void ShowLoading(bool loadingAnimationEnabled, float opacity, std::function<void()> onComplete = {});
    void HideLoading();
    // Fades the splash out over 0.2 s, then hides the splash screen.
    void HideSplash();

    // --- reports from screens
    void OnSceneAnimatedIn(SceneBase* scene);
    void OnSceneAnimatedOut(SceneBase* scene);

    // --- state, for screens and tests
    SceneBase* GetLoadedScene(SceneID sceneId) const;
    const std::vector<engine::Weak<Scene>>& VisibleScenes() const { return visibleScenes; }
    const std::vector<engine::Weak<Popup>>& VisiblePopups() const { return visiblePopups; }
    bool Busy() const { return hasAction; }
    size_t QueuedCount() const { return actions.size(); }

private:
    static SceneBase* FindScreen(const engine::Scene& loaded);
    void StartAction();
    void Complete() { hasAction = false; }
    void LoadScene(SceneID sceneId);
    void OnEngineSceneLoaded(engine::Scene& loaded);
    void OnLoadFinished(const engine::SceneLoadState& load);
    void Place(SceneBase& screen);
    void Reload();
    void Consume(SceneBase& screen);
    void ConsumeVisibleScenes();
    void HidePopupShield();
    void PlacePopupShield();
    void Enqueue(Action action) { actions.push_back(action); }

    engine::SceneObject* poolNode = nullptr;
    engine::SceneObject* sceneNode = nullptr;
    engine::SceneObject* popupNode = nullptr;
    Action action{};
    bool hasAction = false;
    std::vector<engine::Weak<Scene>> visibleScenes;
    std::vector<engine::Weak<Popup>> visiblePopups;
    std::deque<Action> actions;
    std::map<std::string, engine::Weak<SceneBase>> scenes;
    engine::Connection sceneLoaded;
    std::vector<engine::Connection> pendingLoads;
};

}  // namespace Orvo

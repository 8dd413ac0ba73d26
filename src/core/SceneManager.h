// The only way to show or hide screens and popups. Every request queues one action; the frame
// update starts the next action only when the previous one has completed, and an action that
// shows or hides a screen completes only when that screen's animation has ended.
//
//   SceneManager::Instance()->OpenScene(SceneID::Shop);
//   SceneManager::Instance()->CloseScene(SceneID::Home);   // starts once the shop is in
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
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

    // Set in the scene that holds the manager.
    engine::Weak<engine::Image> loadingScreen;  // the splash image; its parent is the splash screen
    engine::Weak<SceneShield> popupShield;
    engine::Weak<LoadingShield> loadingShield;

    void Awake() override;
    void Update() override;

    // --- requests: each queues one action and returns
    void OpenScene(SceneID sceneId, SceneData data = {}, SceneOpenType openType = SceneOpenType::Additive);
    void PreloadScene(SceneID sceneId);
    void CloseScene() { CloseScene(SceneID::END); }
    void CloseScene(SceneID sceneId);
    void CloseScenes();
    void OpenPopup(SceneID sceneId, SceneData data = {});
    void ClosePopup();
    void ClosePopups();
    void ReloadScenes();
    void ReloadScene(SceneID sceneId, SceneData data = {});

    // --- immediate
    // Shows the loading shield; `onComplete` runs once it is up (at once without a shield).
    void ShowLoading(bool loadingAnimationEnabled, float opacity, std::function<void()> onComplete = {});
    void HideLoading();
    // Fades the splash out over 0.2 s, then hides the splash screen.
    void HideSplash();

    // Puts an open screen above the others: drawn last, and the one the back key reaches.
    void BringToTop(Scene& screen);

    // --- reports from screens
    void OnSceneAnimatedIn(SceneBase* scene);
    void OnSceneAnimatedOut(SceneBase* scene);

    // --- state, for screens and tests
    SceneBase* GetLoadedScene(SceneID sceneId) const;
    const std::vector<engine::Weak<Scene>>& VisibleScenes() const { return visibleScenes; }
    const std::vector<engine::Weak<Popup>>& VisiblePopups() const { return visiblePopups; }
    bool Busy() const { return action != nullptr; }
    // The type of the action in progress, if any.
    std::optional<ActionType> ActionInProgress() const;
    size_t QueuedCount() const { return actions.size(); }
    // Scene assets asked of the engine and not yet loaded.
    size_t PendingLoadCount() const { return pendingLoad.Connected() ? 1 : 0; }

private:
    // One queued request. Each kind of action is its own type (SceneManagerActions.cpp) with what
    // its request carries and its steps: how it starts, how it places the screen it asked for, and
    // how it goes on when a screen it animated out has finished.
    struct Action {
        explicit Action(ActionType t) : type(t) {}
        virtual ~Action() = default;
        virtual void Start(SceneManager& manager) = 0;
        virtual void Place(SceneManager& manager, SceneBase& screen) {}
        virtual void OnAnimatedOut(SceneManager& manager, SceneBase& screen) {}
        const ActionType type;
    };
    struct SceneAction;
    struct SceneOpenAction;
    struct ScenePreloadAction;
    struct SceneCloseAction;
    struct ScenesCloseAction;
    struct SceneReloadAction;
    struct ScenesReloadAction;
    struct PopupOpenAction;
    struct PopupCloseAction;
    struct PopupsCloseAction;

    static SceneBase* FindScreen(const engine::Scene& loaded);
    void Enqueue(std::unique_ptr<Action> queued) { actions.push_back(std::move(queued)); }
    void Complete();
    void LoadScene(SceneID sceneId);
    void OnEngineSceneLoaded(engine::Scene& loaded);
    void OnLoadFinished(const engine::SceneLoadState& load);
    void Consume(SceneBase& screen);
    void ConsumeVisibleScenes();
    void ShowPopupShield();
    void HidePopupShield();
    void PlacePopupShield();

    engine::SceneObject* poolNode = nullptr;
    engine::SceneObject* sceneNode = nullptr;
    engine::SceneObject* popupNode = nullptr;
    std::unique_ptr<Action> action;  // in progress; empty when idle
    // The last completed action, kept until the next frame update: an action may complete from
    // inside one of its own steps.
    std::unique_ptr<Action> completed;
    std::vector<engine::Weak<Scene>> visibleScenes;
    std::vector<engine::Weak<Popup>> visiblePopups;
    std::deque<std::unique_ptr<Action>> actions;
    std::map<std::string, engine::Weak<SceneBase>> scenes;
    engine::Connection sceneLoaded;
    std::string pendingLoadName;
    engine::Connection pendingLoad;  // to the engine's report on the load under way
};

}  // namespace Orvo

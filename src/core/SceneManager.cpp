/*
 * Runs queued screen actions one at a time and keeps track of the screens they work on. Update
 * starts an action when none is in progress; LoadScene finds or loads a screen and hands it to
 * that action through Place; Complete ends the action, most often when a screen reports that it
 * has animated in. The map `scenes` finds screens by name, parked ones included, while
 * visibleScenes and visiblePopups list what is shown, topmost at the back.
 */
#include "core/SceneManager.h"

#include <algorithm>

#include "core/SceneNames.h"
#include "engine/Engine.h"

namespace Orvo {

namespace {
constexpr float kPopupShieldOpacity = 0.7f;

template <typename T>
void Prune(std::vector<engine::Weak<T>>& list) {
    std::erase_if(list, [](const engine::Weak<T>& w) { return !w; });
}
}  // namespace

void SceneManager::Awake() {
    engine::World& world = GetWorld();
    sceneLoaded = world.sceneLoaded.Connect(
        [this](engine::Scene& loaded, engine::LoadMode) { OnEngineSceneLoaded(loaded); });
    poolNode = &world.CreateObject("pool", &Owner());
    sceneNode = &world.CreateObject("scenes", &Owner());
    popupNode = &world.CreateObject("popups", &Owner());
    // Screens draw in sibling order: the popup shield goes between the screens and the popups.
    PlacePopupShield();

    // Adopt the screens of assets already loaded, so the game can start from any scene asset.
    std::vector<engine::Scene*> loaded;
    // Collected before the loop below, which unloads assets and so changes the world's own list.
    for (size_t i = 0; i < world.SceneCount(); ++i) loaded.push_back(&world.GetSceneAt(i));
    for (engine::Scene* asset : loaded) {
        SceneBase* screen = FindScreen(*asset);
        if (!screen) continue;
        const std::string name = asset->Name();
        screen->SetId(SceneNames::GetSceneID(name));
        screen->Owner().SetName(name);
        scenes[name] = screen;
        if (auto* full = dynamic_cast<Scene*>(screen)) {
            visibleScenes.emplace_back(full);
            screen->Owner().SetParent(sceneNode);
        } else if (auto* popup = dynamic_cast<Popup*>(screen)) {
            visiblePopups.emplace_back(popup);
            screen->Owner().SetParent(popupNode);
        }
        // Comes after the screen's move to sceneNode or popupNode, so that unloading the asset
        // leaves the screen alone.
        world.UnloadScene(*asset);
        PlacePopupShield();
    }
}

void SceneManager::PlacePopupShield() {
    SceneShield* shield = popupShield.Get();
    // A sibling index means something only under a shared parent, so a shield placed elsewhere is
    // left where it is.
    if (shield && shield->Owner().Parent() == sceneNode->Parent()) {
        shield->Owner().SetSiblingIndex(sceneNode->SiblingIndex());
    }
}

SceneBase* SceneManager::FindScreen(const engine::Scene& loaded) {
    for (engine::SceneObject* root : loaded.RootObjects()) {
        if (SceneBase* screen = root->GetComponentInChildren<SceneBase>(true)) return screen;
    }
    return nullptr;
}

SceneBase* SceneManager::GetLoadedScene(SceneID sceneId) const {
    auto it = scenes.find(SceneNames::GetSceneName(sceneId));
    // Null both for a screen that was not loaded and for one destroyed since.
    return it == scenes.end() ? nullptr : it->second.Get();
}

void SceneManager::BringToTop(Scene& screen) {
    // Rotating by one puts the screen at the back and keeps the order of the rest: raising A in A,
    // B, C gives B, C, A. A screen that isn't listed is not added.
    if (auto listed = std::find(visibleScenes.begin(), visibleScenes.end(), &screen);
        listed != visibleScenes.end())
        std::rotate(listed, listed + 1, visibleScenes.end());
    engine::SceneObject& object = screen.Owner();
    if (const engine::SceneObject* parent = object.Parent();
        parent && object.SiblingIndex() + 1 < parent->ChildCount())
        object.SetAsLastSibling();
}

// --- frame update

void SceneManager::Update() {
    // Destroyed screens go first, because back() below is used without a null check.
    Prune(visibleScenes);
    Prune(visiblePopups);
    if (engine::Engine::Current().input.GetKeyDown(engine::Key::Escape)) {
        // Only the topmost popup gets the key, and a screen gets it only when no popup is shown.
        if (!visiblePopups.empty()) {
            visiblePopups.back()->OnBackButtonPressed();
        } else if (!visibleScenes.empty()) {
            visibleScenes.back()->OnBackButtonPressed();
        }
    }
    completed.reset();
    // At most one action starts per frame, and none while another is in progress, even if that one
    // takes many frames.
    if (action || actions.empty()) return;
    action = std::move(actions.front());
    actions.pop_front();
    action->Start(*this);
}

std::optional<SceneManager::ActionType> SceneManager::ActionInProgress() const {
    if (!action) return std::nullopt;
    return action->type;
}

void SceneManager::Complete() {
    // Moved aside rather than destroyed, since Complete may be reached from inside one of the
    // action's own calls. Update releases it on a later pass.
    if (action) completed = std::move(action);
    // A load still under way no longer belongs to an action: its failure must not complete the next.
    pendingLoadName.clear();
    pendingLoad.Reset();
}

// --- loading

void SceneManager::LoadScene(SceneID sceneId) {
    const std::string name = SceneNames::GetSceneName(sceneId);
    SceneBase* held = GetLoadedScene(sceneId);
    // Nothing to show yet: the load ends in OnEngineSceneLoaded, which places the screen, or in
    // OnLoadFinished, which handles a failure.
    if (!held) {
        engine::SceneLoad load = GetWorld().LoadSceneAsync(name, engine::LoadMode::Additive);
        pendingLoadName = name;
        pendingLoad = load->completed.Connect([this](engine::SceneLoadState& s) { OnLoadFinished(s); });
        return;
    }
    // The screen is already active, so no opening animation would report back; the action has to
    // be completed here.
    if (held->Owner().ActiveSelf()) {
        Complete();
        return;
    }
    // A screen parked by Consume is woken before the action places it.
    held->Owner().SetActive(true);
    if (action) action->Place(*this, *held);
}

void SceneManager::OnEngineSceneLoaded(engine::Scene& loaded) {
    SceneBase* screen = FindScreen(loaded);
    if (!screen) {
        // A screen's asset that holds no screen would leave the queue waiting for ever.
        if (loaded.Name() == pendingLoadName) {
            engine::Log::Error(engine::Format("Scene asset '{0}' holds no screen", loaded.Name()));
            GetWorld().UnloadScene(loaded);
            Complete();
        }
        return;
    }
    const std::string name = loaded.Name();
    screen->Owner().SetName(name);
    scenes[name] = screen;
    // The action has to take the screen out of the asset here, as Awake does by giving it a new
    // parent, because the asset is unloaded next.
    if (action) action->Place(*this, *screen);
    GetWorld().UnloadScene(loaded);
}

void SceneManager::OnLoadFinished(const engine::SceneLoadState& load) {
    pendingLoadName.clear();
    pendingLoad.Reset();
    // After a successful load the action stays in progress until its screen reports; only a
    // failure completes it here.
    if (load.scene) return;
    // The engine logged why; go on with the queue rather than wait for a screen that never comes.
    engine::Log::Error(engine::Format("Scene '{0}' could not be opened", load.name));
    Complete();
}

// --- screens

void SceneManager::Consume(SceneBase& screen) {
    // A parked screen keeps its entry in `scenes`, which is how LoadScene finds it again without
    // loading the asset.
    if (screen.AliveAfterClose()) {
        screen.Owner().SetActive(false);
        screen.Owner().SetParent(poolNode);
        return;
    }
    // Removed before the object is destroyed, so GetLoadedScene stops returning the screen at once
    // and the next LoadScene loads it afresh.
    std::erase_if(scenes, [&screen](const auto& entry) { return entry.second.Get() == &screen; });
    GetWorld().Destroy(screen.Owner());
}

void SceneManager::ConsumeVisibleScenes() {
    // The list is emptied before the first screen is consumed, so code run by deactivating a
    // screen can change visibleScenes without disturbing this loop.
    auto visible = std::move(visibleScenes);
    visibleScenes.clear();
    for (auto& screen : visible) {
        if (screen) Consume(*screen);
    }
}

// --- immediate

void SceneManager::ShowLoading(bool loadingAnimationEnabled, float opacity,
                               std::function<void()> onComplete) {
    if (LoadingShield* shield = loadingShield.Get()) {
        shield->Show(loadingAnimationEnabled, opacity, std::move(onComplete));
    } else if (onComplete) {
        onComplete();  // nothing to wait for; the caller's next step must still happen
    }
}

void SceneManager::HideLoading() {
    if (LoadingShield* shield = loadingShield.Get()) shield->Hide();
}

void SceneManager::HideSplash() {
    engine::Image* splash = loadingScreen.Get();
    // Once the splash's parent is inactive there is nothing left to fade, so later calls do
    // nothing.
    if (!splash || !splash->Owner().Parent() || !splash->Owner().Parent()->ActiveSelf()) return;
    engine::TweenAlpha(*splash, 0.f, 0.2f).LinkTo(*this).OnComplete([splash] {
        splash->Owner().Parent()->SetActive(false);
    });
}

void SceneManager::ShowPopupShield() {
    if (SceneShield* shield = popupShield.Get()) shield->Show(kPopupShieldOpacity);
}

void SceneManager::HidePopupShield() {
    if (SceneShield* shield = popupShield.Get()) shield->Hide();
}

// --- reports from screens

void SceneManager::OnSceneAnimatedIn(SceneBase*) {
    Complete();
}

void SceneManager::OnSceneAnimatedOut(SceneBase* scene) {
    // Unlike the opening report, this one doesn't complete the action itself: the action receives
    // the screen and decides what follows. Without an action in progress the report is ignored.
    if (action && scene) action->OnAnimatedOut(*this, *scene);
}

}  // namespace Orvo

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
template <typename T>
void Remove(std::vector<engine::Weak<T>>& list, const SceneBase* screen) {
    std::erase_if(list, [screen](const engine::Weak<T>& w) { return w.Get() == screen; });
}
}  // namespace

void SceneManager::Awake() {
    Initialized = true;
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
        world.UnloadScene(*asset);
        PlacePopupShield();
    }
}

void SceneManager::PlacePopupShield() {
    SceneShield* shield = popupShield.Get();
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
    return it == scenes.end() ? nullptr : it->second.Get();
}

// --- requests

void SceneManager::OpenScene(SceneID sceneId, void* data, SceneOpenType openType) {
    Enqueue({ActionType::OpenScene, sceneId, openType, data});
}
void SceneManager::PreloadScene(SceneID sceneId) {
    Enqueue({ActionType::PreloadScene, sceneId});
}
void SceneManager::CloseScene(SceneID sceneId) {
    Enqueue({ActionType::CloseScene, sceneId});
}
void SceneManager::CloseScenes() {
    Enqueue({ActionType::CloseScenes});
}
void SceneManager::OpenPopup(SceneID sceneId, void* data) {
    Enqueue({ActionType::OpenPopup, sceneId, SceneOpenType::Additive, data});
}
void SceneManager::ClosePopup() {
    Enqueue({ActionType::ClosePopup});
}
void SceneManager::ClosePopups() {
    Enqueue({ActionType::ClosePopups});
}
void SceneManager::ReloadScenes() {
    Enqueue({ActionType::ReloadScenes});
}
void SceneManager::ReloadScene(SceneID sceneId, void* data) {
    Enqueue({ActionType::ReloadScene, sceneId, SceneOpenType::Additive, data});
}

// --- frame update

void SceneManager::Update() {
    Prune(visibleScenes);
    Prune(visiblePopups);
    if (engine::Engine::Current().input.GetKeyDown(engine::Key::Escape)) {
        if (!visiblePopups.empty()) {
            visiblePopups.back()->OnBackButtonPressed();
        } else if (!visibleScenes.empty()) {
            visibleScenes.back()->OnBackButtonPressed();
        }
    }
    if (hasAction || actions.empty()) return;
    action = actions.front();
    actions.pop_front();
    hasAction = true;
    StartAction();
}

void SceneManager::StartAction() {
    switch (action.type) {
        case ActionType::OpenScene:
        case ActionType::PreloadScene:
            LoadScene(action.sceneId);
            break;
        case ActionType::CloseScene: {
            Scene* screen = nullptr;
            if (action.sceneId == SceneID::END) {
                if (!visibleScenes.empty()) screen = visibleScenes.back().Get();
            } else {
                // Closing a screen that is parked or not held leaves it closed.
                auto* held = dynamic_cast<Scene*>(GetLoadedScene(action.sceneId));
                auto visible = std::find(visibleScenes.begin(), visibleScenes.end(), held);
                if (held && visible != visibleScenes.end()) screen = held;
            }
            if (!screen) {
                Complete();
                break;
            }
            Remove(visibleScenes, screen);
            screen->AnimateOut();
            break;
        }
        case ActionType::CloseScenes:
            ConsumeVisibleScenes();
            Complete();
            break;
        case ActionType::ReloadScene:
            Reload();
            break;
        case ActionType::ReloadScenes: {
            auto visible = visibleScenes;
            visibleScenes.clear();
            for (auto& screen : visible) {
                if (!screen) continue;
                Enqueue({ActionType::OpenScene, screen->Id(), SceneOpenType::Additive});
                Consume(*screen);
            }
            Complete();
            break;
        }
        case ActionType::OpenPopup: {
            SceneBase* held = GetLoadedScene(action.sceneId);
            if (held && held->Owner().ActiveInHierarchy()) {
                Complete();
            } else if (visiblePopups.empty()) {
                if (SceneShield* shield = popupShield.Get()) shield->Show(kPopupShieldOpacity);
                LoadScene(action.sceneId);
            } else {
                visiblePopups.back()->AnimateOut();  // the load follows its out-animation
            }
            break;
        }
        case ActionType::ClosePopup:
        case ActionType::ClosePopups: {
            if (visiblePopups.empty()) {
                Complete();
                break;
            }
            Popup* top = visiblePopups.back().Get();
            visiblePopups.pop_back();
            top->AnimateOut();
            if (visiblePopups.empty()) HidePopupShield();
            break;
        }
    }
}

void SceneManager::LoadScene(SceneID sceneId) {
    const std::string name = SceneNames::GetSceneName(sceneId);
    SceneBase* held = GetLoadedScene(sceneId);
    if (!held) {
        std::erase_if(pendingLoads, [](const engine::Connection& c) { return !c.Connected(); });
        engine::SceneLoad load = GetWorld().LoadSceneAsync(name, engine::LoadMode::Additive);
        pendingLoads.push_back(
            load->completed.Connect([this](engine::SceneLoadState& s) { OnLoadFinished(s); }));
        return;
    }
    if (held->Owner().ActiveSelf()) {
        Complete();
        return;
    }
    held->Owner().SetActive(true);
    Place(*held);
}

void SceneManager::OnEngineSceneLoaded(engine::Scene& loaded) {
    SceneBase* screen = FindScreen(loaded);
    if (!screen) {
        // A screen's asset that holds no screen would leave the queue waiting for ever.
        if (hasAction && loaded.Name() == SceneNames::GetSceneName(action.sceneId)) {
            engine::Log::Error(engine::Format("Scene asset '{0}' holds no screen", loaded.Name()));
            GetWorld().UnloadScene(loaded);
            Complete();
        }
        return;
    }
    const std::string name = loaded.Name();
    screen->Owner().SetName(name);
    scenes[name] = screen;
    Place(*screen);
    GetWorld().UnloadScene(loaded);
}

void SceneManager::OnLoadFinished(const engine::SceneLoadState& load) {
    if (load.scene) return;
    // The engine logged why; go on with the queue rather than wait for a screen that never comes.
    engine::Log::Error(engine::Format("Scene '{0}' could not be opened", load.name));
    if (hasAction && load.name == SceneNames::GetSceneName(action.sceneId)) Complete();
}

void SceneManager::Place(SceneBase& screen) {
    if (!hasAction) return;
    engine::SceneObject& object = screen.Owner();
    switch (action.type) {
        case ActionType::OpenScene:
            if (action.openType == SceneOpenType::Single) ConsumeVisibleScenes();
            object.SetParent(sceneNode);
            screen.SetId(action.sceneId);
            if (auto* full = dynamic_cast<Scene*>(&screen)) visibleScenes.emplace_back(full);
            screen.Init(action.data);
            screen.AnimateIn();
            break;
        case ActionType::PreloadScene:
            object.SetParent(poolNode);
            object.SetActive(false);
            screen.SetId(action.sceneId);
            Complete();
            break;
        case ActionType::ReloadScene: {
            object.SetParent(sceneNode);
            object.SetSiblingIndex(size_t(action.index));
            screen.SetId(action.sceneId);
            const size_t at = std::min(size_t(action.index), visibleScenes.size());
            if (auto* full = dynamic_cast<Scene*>(&screen))
                visibleScenes.emplace(visibleScenes.begin() + long(at), full);
            screen.Init(action.data);
            screen.AnimateIn();
            break;
        }
        case ActionType::OpenPopup:
            object.SetParent(popupNode);
            screen.SetId(action.sceneId);
            if (auto* popup = dynamic_cast<Popup*>(&screen)) visiblePopups.emplace_back(popup);
            screen.Init(action.data);
            screen.AnimateIn();
            break;
        default:
            break;
    }
}

void SceneManager::Reload() {
    SceneBase* screen = GetLoadedScene(action.sceneId);
    if (!screen || !screen->Owner().ActiveInHierarchy()) {
        Complete();
        return;
    }
    if (screen->AliveAfterClose()) {
        screen->Init(action.data);
        Complete();
        return;
    }
    action.index = int(screen->Owner().SiblingIndex());
    Remove(visibleScenes, screen);
    scenes.erase(screen->Owner().Name());
    GetWorld().Destroy(screen->Owner());
    LoadScene(action.sceneId);
}

void SceneManager::Consume(SceneBase& screen) {
    if (screen.AliveAfterClose()) {
        screen.Owner().SetActive(false);
        screen.Owner().SetParent(poolNode);
        return;
    }
    std::erase_if(scenes, [&screen](const auto& entry) { return entry.second.Get() == &screen; });
    GetWorld().Destroy(screen.Owner());
}

void SceneManager::ConsumeVisibleScenes() {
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
    if (!splash || !splash->Owner().Parent() || !splash->Owner().Parent()->ActiveSelf()) return;
    engine::TweenAlpha(*splash, 0.f, 0.2f).LinkTo(*this).OnComplete([splash] {
        splash->Owner().Parent()->SetActive(false);
    });
}

void SceneManager::HidePopupShield() {
    if (SceneShield* shield = popupShield.Get()) shield->Hide();
}

// --- reports from screens

void SceneManager::OnSceneAnimatedIn(SceneBase*) {
    Complete();
}

void SceneManager::OnSceneAnimatedOut(SceneBase* scene) {
    if (!hasAction || !scene) return;
    switch (action.type) {
        case ActionType::CloseScene:
            Consume(*scene);
            Complete();
            break;
        case ActionType::OpenPopup:
            scene->Owner().SetActive(false);
            LoadScene(action.sceneId);
            break;
        case ActionType::ClosePopup:
            Consume(*scene);
            if (!visiblePopups.empty()) {
                Popup* below = visiblePopups.back().Get();
                below->Owner().SetActive(true);
                below->AnimateIn();
            } else {
                Complete();
            }
            break;
        case ActionType::ClosePopups: {
            Consume(*scene);
            auto rest = std::move(visiblePopups);
            visiblePopups.clear();
            for (auto& popup : rest) {
                if (popup) Consume(*popup);
            }
            HidePopupShield();
            Complete();
            break;
        }
        default:
            break;
    }
}

}  // namespace Orvo

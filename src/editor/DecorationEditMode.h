// The decoration mode: pick a kind (tree or building) with the mode's two buttons, click an empty
// place to put a marker there, press a marker to select it, drag it to move it (Escape puts it
// back), Delete or Backspace removes it. Markers are placed and moved on half steps.
// Markers keep the order and the type they were loaded with (a new one draws its type once, when
// it is made), so a level opened and saved unchanged is stored unchanged.
#pragma once

#include <array>
#include <vector>

#include "editor/EditMode.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Button.h"

namespace Orvo {

// On every marker: the decoration type it stands for.
class DecorationMarker : public engine::Component {
public:
    int32_t type = 0;
};

class DecorationEditMode : public EditMode {
public:
    static constexpr float kTreeReach = 0.25f;
    static constexpr float kBuildingReach = 0.5f;
    static inline const engine::Color kNormal{0.5f, 0.5f, 0.5f, 1.f};
    static inline const engine::Color kSelected{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};

    engine::Weak<engine::SceneObject> buttonGroup;
    std::array<engine::Weak<engine::Button>, 2> buttons;  // tree, building
    engine::Template treeTemplate;                        // a sprite lying in its own x-y plane
    engine::Template towerTemplate;

    // The markers of one kind, in order.
    std::vector<engine::SceneObject*> Trees() const { return Markers(true); }
    std::vector<engine::SceneObject*> Towers() const { return Markers(false); }
    engine::SceneObject* Selected() const { return selectedObject_.Get(); }

    void Click(const engine::Button* button);
    void Show(bool visible) override;
    bool DoFrame() override;
    bool Load(const LevelData* data) override;
    void Save(LevelData& data) override;
    const char* Name() const override { return "decoration"; }
    std::optional<engine::Vec2> ClickTarget() override;
    engine::SceneObject* Create(int32_t type, engine::Vec2 p);

    void Start() override;

private:
    bool TreeMode() const;
    std::vector<engine::SceneObject*> Markers(bool trees) const;
    void Select(engine::SceneObject* marker);
    engine::SceneObject* HitAt(engine::Vec3 m) const;

    std::vector<engine::Weak<engine::SceneObject>> markers_;  // both kinds, in the level's order
    engine::Weak<engine::SceneObject> selectedObject_;
    engine::Vec2 clickPos_{0.f};  // screen pixels
    engine::Vec2 mousePos_{0.f};  // level point at the press
    engine::Vec3 pickedAt_{0.f};  // where the marker being dragged was picked up
};

}  // namespace Orvo

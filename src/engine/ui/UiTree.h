// Walks the UI: the root canvases in drawing order and, inside each, the active elements with
// their resolved layout, group alpha, interactivity and clipping. Drawing and hit testing both
// read the same flat list of them, so what is drawn on top is what a touch reaches.
//
//   UiElements ui;
//   ui.Collect(world);                          // once a frame
//   BuildUiMesh(ui, mesh);                      // drawing
//   SceneObject* hit = ui.HitTest(screenPoint);
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class RectTransform;
class UiMesh;
class SceneObject;
class World;

struct UiElement {
    SceneObject* object = nullptr;
    const RectTransform* rect = nullptr;  // null for plain objects, which take their parent's layout
    UiRect layout;                        // in the space `matrix` maps to screen pixels
    Mat3 matrix{1.f};
    Mat3 inverse{1.f};  // screen pixels to the space of `layout`
    float alpha = 1.f;  // product of the canvas groups above
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<UiRect> clip;      // screen pixels
    const Canvas* canvas = nullptr;  // the root canvas of the walk
};

// Root canvases (below no other canvas, or sorting themselves) on active objects, in drawing order.
void CanvasesInDrawOrder(const World& world, std::vector<Canvas*>& roots);
// Visits every active object of the canvas's tree, parents before children, siblings in order.
void WalkUi(Canvas& canvas, const std::function<void(const UiElement&)>& visit);
// Every active object of a world's canvases in drawing order, as they were when collected. Kept
// from frame to frame, so collecting again allocates nothing once the list has grown.
class UiElements {
public:
    void Collect(const World& world);
    const std::vector<UiElement>& All() const { return elements_; }
    // The topmost object under a screen point whose graphic takes touches; null if none.
    SceneObject* HitTest(Vec2 screen) const;

private:
    std::vector<UiElement> elements_;
    std::vector<Canvas*> roots_;
};

// The shapes of every visible graphic of the elements, in their order.
void BuildUiMesh(const UiElements& elements, UiMesh& mesh);
// The same for the world's canvases as they are now.
void BuildUiMesh(const World& world, UiMesh& mesh);

}  // namespace engine

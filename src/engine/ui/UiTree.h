// Walks the UI: the root canvases in drawing order and, inside each, the active elements with
// their resolved layout, group alpha, interactivity and clipping. Drawing and hit testing both
// walk this way, so what is drawn on top is what a touch reaches.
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
    float alpha = 1.f;  // product of the canvas groups above
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<UiRect> clip;      // screen pixels
    const Canvas* canvas = nullptr;  // the root canvas of the walk
};

// Root canvases (below no other canvas, or sorting themselves) on active objects, in drawing order.
std::vector<Canvas*> CanvasesInDrawOrder(const World& world);
// Visits every active object of the canvas's tree, parents before children, siblings in order.
void WalkUi(Canvas& canvas, const std::function<void(const UiElement&)>& visit);
// The shapes of every visible graphic of the world's canvases, in drawing order.
void BuildUiMesh(const World& world, UiMesh& mesh);

}  // namespace engine

/*
 * Resolves the UI hierarchy into elements and feeds their graphics to the mesh. BuildUiMesh takes
 * the root canvases in sorting order, and WalkUi goes through each one depth first, handing every
 * visited object an element with its layout, matrix, alpha, input flags and clip. That element is
 * copied on the way down, so what a parent sets reaches its descendants but not its siblings.
 * Nested canvases that sort themselves are left out of the parent's walk and come up as roots of
 * their own.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

namespace {

// A canvas below that sorts itself is drawn as a root of its own, not within its parent.
bool SortsItself(const SceneObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->overrideSorting && canvas->Component::Enabled();
}

void Walk(SceneObject& object, UiElement element, const std::function<void(const UiElement&)>& visit) {
    if (!object.ActiveInHierarchy() || SortsItself(object)) return;
    element.object = &object;
    if (const auto* rt = object.GetComponent<RectTransform>()) {
        // A full-screen element drops the layout and matrix inherited from its parents and starts
        // again from the canvas, but keeps their alpha, input flags and clip.
        if (rt->fullScreen && element.canvas) {
            element.layout = element.canvas->ScreenRect();
            element.matrix = Scale2D(Vec2(element.canvas->ScaleFactor()));
        } else {
            // The layout has to be resolved first, because LocalMatrix is computed from the new
            // one and not from the parent's.
            element.layout = rt->LayoutIn(element.layout);
            element.matrix = element.matrix * rt->LocalMatrix(element.layout);
        }
        element.rect = rt;
    }
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Nested groups multiply, so 0.5 inside 0.5 gives 0.25. The two flags can be turned off by
        // a group but not back on by one further down.
        element.alpha *= group->alpha;
        element.interactable = element.interactable && group->interactable;
        element.blocksRaycasts = element.blocksRaycasts && group->blocksRaycasts;
    }
    visit(element);
    // Done after the visit, so a mask cuts its descendants and not its own graphics. Nested masks
    // narrow the clip to their overlap; a rotated mask clips to its axis-aligned bounds.
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
        const UiRect bounds = TransformRect(element.matrix, element.layout);
        element.clip = element.clip ? element.clip->Intersect(bounds) : bounds;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.GetChild(i), element, visit);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::Enabled(world)) {
        // Finds the nearest canvas above, if there is one.
        const SceneObject* p = c->Owner().Parent();
        while (p && !p->GetComponent<Canvas>()) p = p->Parent();
        if (!p || c->overrideSorting) roots.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep the order in which they were listed.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void WalkUi(Canvas& canvas, const std::function<void(const UiElement&)>& visit) {
    UiElement root;
    root.layout = canvas.RootRect();
    root.canvas = &canvas;
    root.matrix = Scale2D(Vec2(canvas.ScaleFactor()));
    SceneObject& object = canvas.Owner();
    if (!object.ActiveInHierarchy()) return;
    // The canvas object itself spans the canvas, whatever its rect transform says.
    root.object = &object;
    root.rect = object.GetComponent<RectTransform>();
    // Plain assignment is enough, since the walk starts here; groups above a nested root canvas
    // have no effect on it.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        root.alpha = group->alpha;
        root.interactable = group->interactable;
        root.blocksRaycasts = group->blocksRaycasts;
    }
    visit(root);
    for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.GetChild(i), root, visit);
}

void BuildUiMesh(const World& world, UiMesh& mesh) {
    mesh.Clear();
    for (Canvas* canvas : CanvasesInDrawOrder(world)) {
        WalkUi(*canvas, [&](const UiElement& e) {
            if (!e.rect) return;
            for (const Graphic* g : e.object->GetComponents<Graphic>()) {
                if (!g->Enabled()) continue;
                // The mesh remembers its clip between shapes, so it is set for each graphic, also
                // when empty, or an earlier element's mask would cut this one.
                mesh.SetClip(e.clip);
                g->Build(mesh, e);
            }
        });
    }
    mesh.SetClip(std::nullopt);
}

}  // namespace engine

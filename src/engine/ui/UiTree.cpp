#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/StableSortInPlace.h"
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
        if (rt->fullScreen && element.canvas) {
            element.layout = element.canvas->ScreenRect();
            element.matrix = Scale2D(Vec2(element.canvas->ScaleFactor()));
        } else {
            element.layout = rt->LayoutIn(element.layout);
            element.matrix = element.matrix * rt->LocalMatrix(element.layout);
        }
        element.rect = rt;
    }
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        element.alpha *= group->alpha;
        element.interactable = element.interactable && group->interactable;
        element.blocksRaycasts = element.blocksRaycasts && group->blocksRaycasts;
    }
    visit(element);
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
        const UiRect bounds = TransformRect(element.matrix, element.layout);
        element.clip = element.clip ? element.clip->Intersect(bounds) : bounds;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.GetChild(i), element, visit);
}

}  // namespace

void CanvasesInDrawOrder(const World& world, std::vector<Canvas*>& roots) {
    roots.clear();
    for (Canvas* c : Canvas::Enabled(world)) {
        const SceneObject* p = c->Owner().Parent();
        while (p && !p->GetComponent<Canvas>()) p = p->Parent();
        if (!p || c->overrideSorting) roots.push_back(c);
    }
    StableSortInPlace(roots, [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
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
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        root.alpha = group->alpha;
        root.interactable = group->interactable;
        root.blocksRaycasts = group->blocksRaycasts;
    }
    visit(root);
    for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.GetChild(i), root, visit);
}

void UiElements::Collect(const World& world) {
    elements_.clear();
    if (world.Graphics().empty()) return;  // nothing to draw or to touch
    CanvasesInDrawOrder(world, roots_);
    for (Canvas* canvas : roots_) {
        WalkUi(*canvas, [this](const UiElement& e) {
            elements_.push_back(e);
            elements_.back().inverse = glm::inverse(e.matrix);
        });
    }
}

SceneObject* UiElements::HitTest(Vec2 screen) const {
    for (auto e = elements_.rbegin(); e != elements_.rend(); ++e) {
        if (!e->rect || !e->blocksRaycasts || (e->clip && !e->clip->Contains(screen))) continue;
        const auto* graphic = e->object->GetComponent<Graphic>();
        if (!graphic || !graphic->Enabled() || !graphic->raycastTarget) continue;
        if (e->layout.Contains(TransformPoint(e->inverse, screen))) return e->object;
    }
    return nullptr;
}

void BuildUiMesh(const UiElements& elements, UiMesh& mesh) {
    mesh.Clear();
    for (const UiElement& e : elements.All()) {
        if (!e.rect) continue;
        e.object->ForEachComponent<Graphic>([&](const Graphic& g) {
            if (!g.Enabled()) return;
            mesh.SetClip(e.clip);
            g.Build(mesh, e);
        });
    }
    mesh.SetClip(std::nullopt);
}

void BuildUiMesh(const World& world, UiMesh& mesh) {
    UiElements elements;
    elements.Collect(world);
    BuildUiMesh(elements, mesh);
}

}  // namespace engine

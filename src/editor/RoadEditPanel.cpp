// The road mode's panel: the egg count and the height of the selected road, in two text boxes.
#include <cmath>

#include "editor/EditorText.h"
#include "editor/LevelEditor.h"
#include "editor/RoadEditMode.h"

namespace Orvo {

// Reads selectedEdge_ unchecked, so a road must be selected before this runs.
void RoadEditMode::OnEdgeSelected() {
    if (engine::SceneObject* panel = edgeEditor.Get()) panel->SetActive(true);
    if (engine::InputField* eggs = eggCountEditor.Get())
        eggs->SetText(std::to_string(selectedEdge_->eggCount));
    if (engine::InputField* height = heightEditor.Get()) height->SetText(NumberText(selectedEdge_->height));
}

void RoadEditMode::OnEggCountEdited(const std::string& text) {
    if (!selectedEdge_) return;
    int32_t count = 0;
    // Text that is not a whole number, or is below zero, leaves the road alone and puts its
    // current count back in the box.
    if (!ParseWhole(text, count) || count < 0) {
        if (engine::InputField* eggs = eggCountEditor.Get())
            eggs->SetText(std::to_string(selectedEdge_->eggCount));
        return;
    }
    // Only a real change pays for a rebuild of the road.
    if (count == selectedEdge_->eggCount) return;
    selectedEdge_->eggCount = count;
    RebuildEdge(*selectedEdge_);
}

void RoadEditMode::OnHeightEdited(const std::string& text) {
    if (!selectedEdge_) return;
    engine::InputField* input = heightEditor.Get();
    float h = 0.f;
    if (!ParseNumber(text, h)) {
        if (input) input->SetText(NumberText(selectedEdge_->height));
        return;
    }
    // Heights within e of zero count as flat, so on a road 2 long 0.05 is accepted, while 1 or -1
    // is refused before the road is touched. The sign does not matter: tunnels need the same
    // length as bridges.
    if (std::abs(h) > e && selectedEdge_->Length() < kMinBridgeLength) {
        if (input) input->SetText("0");
        if (LevelEditor* editor = LevelEditor::Instance())
            editor->Note("This road stays flat: a bridge or tunnel needs a road at least 3.5 long");
        return;
    }
    if (h == selectedEdge_->height) return;
    selectedEdge_->height = h;
    RebuildEdge(*selectedEdge_);
}

}  // namespace Orvo

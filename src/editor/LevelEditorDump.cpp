// The editor's part of the state dump of scripted runs.
#include "editor/EditorHandles.h"
#include "editor/LevelEditor.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "level/LevelFile.h"

namespace Orvo {

// Walks the text boxes under the editor's object and lists those on show: a box without a
// RectTransform or under an inactive parent is passed over, so the fields of a closed panel are
// absent from the result.
nlohmann::json LevelEditor::DumpInputs() const {
    const float height = engine::Engine::Current().input.ScreenSize().y;
    nlohmann::json out = nlohmann::json::array();
    for (const engine::InputField* field : Owner().GetComponentsInChildren<engine::InputField>()) {
        const engine::SceneObject& o = field->Owner();
        const auto* rect = o.GetComponent<engine::RectTransform>();
        if (!rect || !o.ActiveInHierarchy()) continue;
        const engine::UiRect r = rect->ScreenRect();
        const engine::Vec2 size = r.Size();
        // ScreenRect counts y upwards, so the top edge is taken from the window's height: in a
        // window 1920 high, a box from y 1700 to 1790 is given as y 130 and height 90.
        out.push_back({{"name", o.Name()},
                       {"text", field->GetText()},
                       {"rect", {r.min.x, height - r.max.y, size.x, size.y}}});
    }
    return out;
}

nlohmann::json LevelEditor::DumpState() {
    const EditMode* mode = ActiveMode();
    nlohmann::json out = {
        {"mode", mode ? mode->Name() : ""}, {"level", edited_.number}, {"name", edited_.name},
        {"file", edited_.stored.string()},  {"modified", modified_},   {"move", move_.On()}};
    out.update(verdict_.Dump());
    const LevelData data = Capture();  // as it stands: dumping changes nothing
    out["data"] = LevelFile::ToJson(data);
    const engine::Camera* cam = Camera();
    // Handles are placed through the camera, so without one the list is an empty array and the key
    // is still there.
    out["handles"] =
        cam ? DumpHandles(EditorHandles(data), *cam, engine::Engine::Current().input.ScreenSize().y)
            : nlohmann::json::array();
    out["inputs"] = DumpInputs();
    nlohmann::json problems = nlohmann::json::array();
    for (const LayoutProblem& p : layout_) problems.push_back({{"text", p.text}, {"at", {p.at.x, p.at.y}}});
    out["problems"] = problems;
    nlohmann::json selection = nlohmann::json::array();
    // Resolved against the same snapshot as the handles, so the indices belong to the data dumped
    // above.
    for (const HandleRef& h : move_.Selected(data))
        selection.push_back({{"kind", KindName(h.kind)}, {"index", h.index}});
    out["selection"] = selection;
    return out;
}

}  // namespace Orvo

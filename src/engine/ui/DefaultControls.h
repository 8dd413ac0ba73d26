// Ready-made controls in the game's look (rounded, soft colours), built from the plain
// components, for screens and demos to place and restyle. Each returns its main component; its
// RectTransform is on the same object.
//
//   Button& play = CreateButton(world, panel, "PLAY", {0.3f, 0.78f, 0.4f, 1});
//   play.Owner().GetComponent<RectTransform>()->Place({0.5f, 0.f}, {600, 170}, {0, 200});
#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {

class Button;
class Image;
class InputField;
class ScrollRect;
class SceneObject;
class Slider;
class Text;
class Toggle;
class World;

struct UiPalette {
    Color ink{0.22f, 0.2f, 0.33f, 1.f};    // text on light surfaces
    Color surface{1.f, 1.f, 1.f, 1.f};     // panels
    Color well{0.92f, 0.92f, 0.96f, 1.f};  // sunken areas: tracks, boxes, fields
    Color accent{0.38f, 0.56f, 1.f, 1.f};  // fills, checks, handles
    Color onAccent{1.f, 1.f, 1.f, 1.f};    // text on buttons
    Color placeholder{0.6f, 0.6f, 0.68f, 1.f};
};

// An object with a RectTransform under `parent`.
SceneObject& CreateUiObject(World& world, SceneObject& parent, const std::string& name);
// A rounded (sliced) panel, or a flat image with `rounded` off.
Image& CreatePanel(World& world, SceneObject& parent, const std::string& name, Color color,
                   bool rounded = true);
Text& CreateText(World& world, SceneObject& parent, const std::string& name, const std::string& text,
                 float size, Color color);
// A rounded button with a centred label (child "Label").
Button& CreateButton(World& world, SceneObject& parent, const std::string& label, Color color,
                     const UiPalette& palette = {});
// A check box (child "Box", its "Checkmark") with a label to its right.
Toggle& CreateToggle(World& world, SceneObject& parent, const std::string& label,
                     const UiPalette& palette = {});
// A rounded track ("Background"), its fill ("Fill Area/Fill") and a round handle ("Handle Slide
// Area/Handle").
Slider& CreateSlider(World& world, SceneObject& parent, const UiPalette& palette = {});
InputField& CreateInputField(World& world, SceneObject& parent, const std::string& placeholder,
                             const UiPalette& palette = {});
// A scroll view (child "Viewport", masked, holding "Content", anchored at the top left and
// sized by the caller to its rows or pages); scrolls along one axis.
ScrollRect& CreateScrollView(World& world, SceneObject& parent, bool horizontal,
                             const UiPalette& palette = {});

}  // namespace engine

// The look shared by the screens around play: colours, and builders for their cards, labels,
// icon buttons and labelled buttons. Every button built here carries the press sound and a
// pressed look, and is named after the field or the operation it stands for, which is also the
// name scripted runs tap it by.
//
//   Button& next = LabelButton(w, card, "nextButton", "NEXT", Icons::Get().play, UiLook::kGreen);
//   Place(next, {0.5f, 0.f}, {620, 170}, {0, 120});
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Component;
class Image;
class RectTransform;
class SceneObject;
class World;
}  // namespace engine

namespace Orvo::UiLook {

inline const engine::Color kInk{0.25f, 0.2f, 0.33f, 1.f};     // text on cards
inline const engine::Color kSoftInk{0.5f, 0.46f, 0.6f, 1.f};  // secondary text on cards
inline const engine::Color kCard{1.f, 0.99f, 0.96f, 1.f};     // card surface
inline const engine::Color kWell{0.95f, 0.92f, 0.86f, 1.f};   // sunken areas on cards
inline const engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
inline const engine::Color kGreen{0.3f, 0.78f, 0.42f, 1.f};   // go on: play, next, revive
inline const engine::Color kOrange{1.f, 0.6f, 0.22f, 1.f};    // shop
inline const engine::Color kBlue{0.36f, 0.58f, 0.98f, 1.f};   // settings and social
inline const engine::Color kPink{0.96f, 0.42f, 0.55f, 1.f};   // rate and leave
inline const engine::Color kPurple{0.58f, 0.42f, 0.9f, 1.f};  // rewarded video offers
inline const engine::Color kGold{1.f, 0.78f, 0.18f, 1.f};     // coins and stars
inline const engine::Color kDim{0.08f, 0.06f, 0.16f, 0.55f};  // behind a screen's card
inline const engine::Color kShadow{0.1f, 0.06f, 0.2f, 0.3f};  // under cards and buttons

// The component's RectTransform (every object built here has one).
engine::RectTransform& Rect(const engine::Component& c);
engine::RectTransform& Rect(const engine::SceneObject& o);
// Anchors and pivot at `anchor` of the parent (0..1), with a fixed size (canvas units).
void Place(const engine::Component& c, engine::Vec2 anchor, engine::Vec2 size,
           engine::Vec2 position = engine::Vec2(0.f));

// An empty element spanning its parent.
engine::SceneObject& Layer(engine::World& w, engine::SceneObject& parent, const std::string& name);
// A rounded card with a soft shadow; the card's own object is returned.
engine::Image& Card(engine::World& w, engine::SceneObject& parent, const std::string& name,
                    engine::Color color);
// A label with the shipped font; takes no touches.
engine::Text& Label(engine::World& w, engine::SceneObject& parent, const std::string& name,
                    const std::string& text, float size, engine::Color color,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// An image of an icon, tinted.
engine::Image& Icon(engine::World& w, engine::SceneObject& parent, const std::string& name,
                    const engine::Sprite& sprite, engine::Color color);
// A round button showing an icon.
engine::Button& IconButton(engine::World& w, engine::SceneObject& parent, const std::string& name,
                           const engine::Sprite& icon, engine::Color color);
// A rounded button with a label and, when given, an icon left of it.
engine::Button& LabelButton(engine::World& w, engine::SceneObject& parent, const std::string& name,
                            const std::string& label, const engine::Sprite& icon, engine::Color color);

}  // namespace Orvo::UiLook

// The developer's tuning panel on a canvas: a small sliders toggle in the top left corner that opens
// a card of slider rows, one per movement tunable, with Save and Load. The rows are added and the
// stored positions loaded on the panel's first frame.
//
//   Orvo::BuildTuningPanel(world, canvas);
#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace Orvo {

class UITuning;

// Builds the toggle, the hidden card and its row template under `canvas`; returns the panel.
UITuning& BuildTuningPanel(engine::World& world, engine::SceneObject& canvas);

}  // namespace Orvo

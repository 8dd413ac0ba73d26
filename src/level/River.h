// The river: a grid polyline drawn with straight runs and corner pieces of the theme. Placement is
// plain data (Layout); the component clones the theme's two templates for it.
//
//   river.straightTemplate = theme.river; river.cornerTemplate = theme.riverCorner;
//   river.Make(data.riverPoints);
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/World.h"
#include "level/WorldBuilders.h"

namespace Orvo {

struct RiverPiece {
    bool corner;  // else a straight run
    engine::Vec3 position;
    std::optional<float> yaw;           // degrees; unset keeps the template's own turn
    engine::Vec3 scale{1.f, 1.f, 1.f};  // straight runs only
};

class River : public engine::Component, public RiverBuilder {
public:
    static constexpr float R = 1.0f;  // bank radius of a river turn
    static constexpr float W = 0.5f;  // half width
    static constexpr float e = 0.1f;

    engine::Template straightTemplate;  // 1 long along x, centred
    engine::Template cornerTemplate;    // joins +x and -y at yaw 0

    // The pieces for a polyline, in the order they are made; none for fewer than 2 points.
    static std::vector<RiverPiece> Layout(const std::vector<engine::Vec2i>& points);
    // One straight run from p0 to p1, leaving one unit at each end for a corner.
    static RiverPiece Straight(engine::Vec2 p0, engine::Vec2 p1);

    void Make(const std::vector<engine::Vec2i>& points) override;
    void Clear();
};

}  // namespace Orvo

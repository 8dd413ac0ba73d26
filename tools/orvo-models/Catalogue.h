// Every model the generator writes, with the file name it gets under assets/Models/.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ModelDraft.h"

namespace models {

struct Entry {
    std::string file;  // without extension
    std::function<ModelDraft()> build;
    // The look drawn while the model is small on screen, written as `file` + "_far": for what a
    // level shows by the dozen (tail animals, eggs); none for the others (a leader keeps its model).
    std::function<ModelDraft()> far = nullptr;
};

// A model built again at the far look's detail: fewer facets, no small details.
ModelDraft Far(const std::function<ModelDraft()>& build);
// The far look of a tail bird, its head and wings folded into the body as well, so that the bird is
// two meshes (its body and its two legs) that still hop and step.
ModelDraft FarBird(const std::function<ModelDraft()>& build);

// Road pieces: every piece lies along local x, 0.4 wide; node pieces cover 0.8 x 0.8.
ModelDraft RoadEnd();
ModelDraft RoadStraight();
ModelDraft RoadCorner();
ModelDraft RoadT();
ModelDraft RoadCross();
ModelDraft RoadDot();
ModelDraft BridgeRamp();
ModelDraft TunnelRamp();
// River pieces: 1.0 wide; the corner turns with a centre radius of 1.
ModelDraft RiverStraight();
ModelDraft RiverCorner();
// Props: stand on y = 0. Trees and buildings are stored z-up under a -90 degree pitch, the way
// the theme places them.
// Trees and buildings are placed with a pitch of -90 degrees (z-up files): the root carries that
// pitch and the returned child turns the y-up geometry back.
int UprightRoot(ModelDraft& d, const std::string& child);
ModelDraft Egg();
ModelDraft Coin();
ModelDraft Tree();
ModelDraft Building();
// Theme props: a pine, a pine with snow on its tiers and a barn, stored like Tree and Building.
ModelDraft Pine();
ModelDraft SnowPine();
ModelDraft Barn();
// Blossom theme props: a cherry tree in flower and a windmill; desert props: a cactus, a palm
// and a clay house. Stored like Tree and Building.
ModelDraft BlossomTree();
ModelDraft Windmill();
ModelDraft Cactus();
ModelDraft Palm();
ModelDraft Adobe();
// Animals face +z and have the nodes of their body plan (AnimalFrames.h). The chick follows in the
// tail (the duckling behind the duck); the others lead.
ModelDraft Chick();
ModelDraft Hen();
ModelDraft Duck();
ModelDraft Duckling();
ModelDraft Penguin();
ModelDraft Parrot();
ModelDraft Fox();
ModelDraft Pig();
ModelDraft Cow();
ModelDraft Sheep();
ModelDraft Bunny();
ModelDraft Frog();
ModelDraft Panda();
ModelDraft Bear();
ModelDraft Elephant();
ModelDraft Cat();
ModelDraft Dog();
ModelDraft Unicorn();
ModelDraft Dino();
ModelDraft Tiger();

const std::vector<Entry>& Catalogue();

}  // namespace models

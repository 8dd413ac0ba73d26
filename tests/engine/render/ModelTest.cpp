#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace engine {
namespace {

// Takes the name without folder or extension: "hen" becomes Models/hen.glb below the source
// assets. The path does not depend on an engine's asset root, so LoadFile can use it without an
// Engine.
std::filesystem::path ModelFile(const std::string& name) {
    return std::filesystem::path(ORVO_SOURCE_ASSETS) / "Models" / (name + ".glb");
}

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void. A failed load
// is recorded here but still returns null, so each caller asserts the pointer before using it.
std::shared_ptr<Model> LoadOrFail(const std::string& name) {
    std::string error;
    auto model = Model::LoadFile(ModelFile(name), error);
    EXPECT_TRUE(model) << name << ": " << error;
    return model;
}

// Unites the boxes of the meshes as they are stored, without applying node transforms. The box
// starts inside out, so the first mesh replaces both corners; a model without meshes would return
// that inverted box.
Bounds ModelBounds(const Model& m) {
    Bounds b{Vec3(1e9f), Vec3(-1e9f)};
    for (const auto& mesh : m.meshes) {
        b.min = glm::min(b.min, mesh->ComputeBounds().min);
        b.max = glm::max(b.max, mesh->ComputeBounds().max);
    }
    return b;
}

TEST(Model, GeneratedBirdKeepsItsNodeNamesAndGeometry) {
    auto hen = LoadOrFail("hen");
    ASSERT_TRUE(hen);
    ASSERT_EQ(hen->roots.size(), 1u);
    // Roots are indices into nodes, as are the results of FindNode, where a negative value means
    // the name was not found.
    EXPECT_EQ(hen->nodes[size_t(hen->roots[0])].name, "Hen");
    for (const char* node : {"body", "head", "wing_l", "wing_r", "leg_l", "leg_r", "tail"}) {
        EXPECT_GE(hen->FindNode(node), 0) << node;
    }
    // The body is a 10 x 7 faceted sphere: two pole fans of 10 triangles, five rings of 10 quads.
    const Model::Node& body = hen->nodes[size_t(hen->FindNode("body"))];
    ASSERT_GE(body.mesh, 0);
    const Mesh& mesh = *hen->meshes[size_t(body.mesh)];
    // Facets share no vertices: the pole triangles bring 60 and the quads 200, which makes 260.
    EXPECT_EQ(mesh.VertexCount(), 2u * 10u * 3u + 5u * 10u * 4u);
    // A quad is drawn as two triangles, so (20 + 100) * 3 = 360 indices.
    EXPECT_EQ(mesh.indices.size(), (2u * 10u + 5u * 10u * 2u) * 3u);
    // The head's details are vertex colours on a white material: the eyes come back dark.
    const Model::Node& head = hen->nodes[size_t(hen->FindNode("head"))];
    const Mesh& headMesh = *hen->meshes[size_t(head.mesh)];
    EXPECT_EQ(hen->meshMaterials[size_t(head.mesh)].at(0)->color, Color(1.f));
    // Holds the lowest sum of the three channels. It starts above the 0.6 limit, so a mesh with no
    // vertex colours, or only bright ones, fails the check.
    float darkest = 1.f;
    for (const Color& c : headMesh.colors) darkest = std::min(darkest, c.r + c.g + c.b);
    EXPECT_LT(darkest, 0.6f);
    // The left wing is on the bird's left (-x) after the mirror between glTF and this engine.
    EXPECT_LT(hen->nodes[size_t(hen->FindNode("wing_l"))].position.x, 0.f);
}

TEST(Model, NodesOfEqualMeshesShareOneSoTheyAreDrawnTogether) {
    auto hen = LoadOrFail("hen");
    ASSERT_TRUE(hen);
    auto meshOf = [&](const char* node) { return hen->nodes[size_t(hen->FindNode(node))].mesh; };
    EXPECT_GE(meshOf("leg_l"), 0);
    EXPECT_EQ(meshOf("leg_l"), meshOf("leg_r"));
    EXPECT_EQ(meshOf("wing_l"), meshOf("wing_r"));
    // Meshes that differ keep their own: the wings, the legs, the body and the head are four.
    EXPECT_NE(meshOf("leg_l"), meshOf("wing_l"));
    EXPECT_NE(meshOf("body"), meshOf("head"));
    EXPECT_NE(meshOf("body"), meshOf("wing_l"));
}

TEST(Model, FacesPointOutwardAfterLoading) {
    auto egg = LoadOrFail("egg");
    ASSERT_TRUE(egg);
    const Mesh& mesh = *egg->meshes.at(0);
    const Vec3 center = mesh.ComputeBounds().Center();
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                   c = mesh.positions[mesh.indices[t + 2]];
        // The cross product of two edges points to the side from which the corners run in
        // front-face order, so it shows the winding without relying on the stored normals.
        const Vec3 winding = glm::cross(b - a, c - a);
        // A triangle without area gives a zero product and fails too, as the comparison is strict.
        ASSERT_GT(glm::dot(winding, mesh.normals[mesh.indices[t]]), 0.f) << "triangle " << t / 3;
        // Winding and normals turned over together would still agree with each other, so the
        // direction from the centre is checked as well. That works because an egg is convex: each
        // face looks away from its middle.
        ASSERT_GT(glm::dot(winding, (a + b + c) / 3.f - center), 0.f) << "triangle " << t / 3;
    }
}

// The map builder places pieces by these contracts: along local x, corner joining +x and -z,
// T stem towards -z, ramps 1.6 long from the origin towards +x.
TEST(Model, RoadPiecesLieTheWayTheMapPlacesThem) {
    // Expected extents per piece. In the road corner and T an open side reaches 0.4 and a closed
    // one stops at the half width of 0.23: the corner joins +x and -z, so its max x is 0.4 and its
    // min z -0.4, while min x and max z stay at 0.23 from the origin.
    struct Case {
        const char* file;
        Vec3 min, max;
    } cases[] = {
        {"road_straight", {-0.5f, 0.f, -0.23f}, {0.5f, 0.07f, 0.23f}},
        {"road_corner", {-0.23f, 0.f, -0.4f}, {0.4f, 0.07f, 0.23f}},
        {"road_t", {-0.4f, 0.f, -0.4f}, {0.4f, 0.07f, 0.23f}},
        {"road_cross", {-0.4f, 0.f, -0.4f}, {0.4f, 0.07f, 0.4f}},
        {"river_straight", {-0.5f, 0.f, -0.55f}, {0.5f, 0.022f, 0.55f}},
        {"river_corner", {-0.55f, 0.f, -1.f}, {1.f, 0.022f, 0.55f}},
    };
    for (const Case& c : cases) {
        auto model = LoadOrFail(c.file);
        ASSERT_TRUE(model);
        const Bounds b = ModelBounds(*model);
        for (int k = 0; k < 3; ++k) {
            // The tolerance allows about a hundredth of a unit of deviation in the modelled shape,
            // far less than the gap between an open side and a closed one.
            EXPECT_NEAR(b.min[k], c.min[k], 0.011f) << c.file << " min axis " << k;
            EXPECT_NEAR(b.max[k], c.max[k], 0.011f) << c.file << " max axis " << k;
        }
    }
    // Only the x extent is fixed for ramps, and more tightly than above: they must begin exactly
    // at the origin and end at 1.6 to meet the next piece.
    for (const char* ramp : {"road_bridge", "road_tunnel"}) {
        auto model = LoadOrFail(ramp);
        ASSERT_TRUE(model);
        const Bounds b = ModelBounds(*model);
        EXPECT_NEAR(b.min.x, 0.f, 1e-4f) << ramp;
        EXPECT_NEAR(b.max.x, 1.6f, 1e-4f) << ramp;
    }
}

TEST(Model, InstancesAreSeparateTreesSharingMeshesAndMaterials) {
    Engine engine({.seed = 1});
    // Drops what earlier tests of this process may have loaded, so the first Load below does not
    // depend on test order.
    Model::ClearCache();
    auto chick = Model::Load("Models/chick");
    ASSERT_TRUE(chick);
    EXPECT_EQ(Model::Load("Models/chick"), chick);  // cached
    SceneObject& a = chick->Instantiate(engine.world);
    SceneObject& b = chick->Instantiate(engine.world);
    ASSERT_NE(&a, &b);
    EXPECT_EQ(a.Name(), "Chick");
    // The path goes from child to child, so this also checks that the head hangs below the body in
    // the instance.
    SceneObject* headA = a.Find("body/head");
    SceneObject* headB = b.Find("body/head");
    ASSERT_TRUE(headA && headB);
    // Moving one head must leave the other alone; a transform shared between instances would show
    // up here.
    headA->SetLocalPosition({5, 5, 5});
    EXPECT_NE(headB->LocalPosition(), Vec3(5, 5, 5));
    auto* ra = headA->GetComponent<MeshRenderer>();
    auto* rb = headB->GetComponent<MeshRenderer>();
    ASSERT_TRUE(ra && rb);
    // Compares pointers: both instances must hold the very same mesh, not an equal copy.
    EXPECT_EQ(ra->mesh, rb->mesh);
    EXPECT_EQ(ra->SharedMaterials(), rb->SharedMaterials());
    // Meshes of the model that use one material of the file share one material too.
    std::map<std::string, const Material*> byName;
    size_t shared = 0;
    for (const auto& materials : chick->meshMaterials) {
        for (const auto& m : materials) {
            // emplace keeps the first entry of a name and returns it with added false. A new name
            // therefore matches itself, while a repeated one is compared with the first material
            // seen under it and raises the count.
            auto [at, added] = byName.emplace(m->name, m.get());
            EXPECT_EQ(at->second, m.get()) << m->name;
            shared += !added;
        }
    }
    EXPECT_GT(shared, 0u) << "the chick's meshes share no material: a fixture that shows nothing";
}

size_t Triangles(const Model& model) {
    size_t count = 0;
    for (const Model::Node& n : model.nodes)
        count += n.mesh >= 0 ? model.meshes[size_t(n.mesh)]->indices.size() / 3 : 0;
    return count;
}

// A tail chick small on screen is drawn with its far look, all its parts at once; close up, or as
// a leader (which has none), with its own model.
TEST(Model, AChickSmallOnScreenIsDrawnWithItsFarLookAllAtOnce) {
    Engine engine({.seed = 1});
    engine.input.SetScreen({540.f, 960.f}, 96.f);
    Model::ClearCache();
    auto chick = Model::Load("Models/chick");
    ASSERT_TRUE(chick && chick->far);
    EXPECT_FALSE(Model::Load("Models/hen")->far) << "a leader keeps its model at every size";
    EXPECT_LT(Triangles(*chick->far) * 3, Triangles(*chick)) << "the far look is the lighter";
    EXPECT_GT(chick->height, 0.1f);

    SceneObject& bird = chick->Instantiate(engine.world);
    SceneObject& eye = engine.world.CreateObject("camera");
    Camera& camera = eye.AddComponent<Camera>();
    auto meshesAt = [&](float distance) {
        eye.SetPosition({0.f, 0.f, -distance});
        std::map<std::string, const Mesh*> shown;
        for (MeshRenderer* r : bird.GetComponentsInChildren<MeshRenderer>()) {
            Mat4 place;
            shown[r->Owner().Name()] = r->MeshFor(camera, place).get();
        }
        return shown;
    };
    const auto close = meshesAt(2.f);
    for (const auto& [node, mesh] : close) {
        EXPECT_EQ(mesh, chick->meshes[size_t(chick->nodes[size_t(chick->FindNode(node))].mesh)].get())
            << node;
    }
    // Far off, the body carries the head and the wings, the legs still step on their own.
    const auto far = meshesAt(60.f);
    const Model& look = *chick->far;
    EXPECT_EQ(far.at("body"), look.meshes[size_t(look.nodes[size_t(look.FindNode("body"))].mesh)].get());
    EXPECT_EQ(far.at("leg_l"), look.meshes[size_t(look.nodes[size_t(look.FindNode("leg_l"))].mesh)].get());
    EXPECT_EQ(far.at("head"), nullptr);
    EXPECT_EQ(far.at("wing_r"), nullptr);
    // Its size decides, not its distance: a chick scaled up stays itself.
    bird.SetLocalScale(Vec3(40.f));
    EXPECT_EQ(meshesAt(60.f), close);
    Model::ClearCache();
}

// A far look that does not fit its model (a node it lacks, or other materials) is left out, and said.
TEST(Model, AFarLookThatDoesNotFitIsLeftOutWithAnError) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "Models");
    std::filesystem::copy_file(ModelFile("chick"), dir / "Models" / "bird.glb");
    std::filesystem::copy_file(ModelFile("hen"), dir / "Models" / "bird_far.glb");  // has a tail
    Engine engine({.assetsRoot = dir.Path(), .seed = 1});
    Model::ClearCache();
    std::vector<std::string> errors;
    auto old = Log::SetSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    auto bird = Model::Load("Models/bird");
    Log::SetSink(old);
    ASSERT_TRUE(bird);
    EXPECT_FALSE(bird->far);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bird_far.glb"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("tail"), std::string::npos) << errors[0];
    Model::ClearCache();
}

TEST(Model, BadFilesGiveAnErrorNamingTheFileAndNoModel) {
    Engine engine({.seed = 1});
    const auto dir = std::filesystem::temp_directory_path() / "orvo_model_test";
    // The inner scope closes the input file; the output streams are temporaries, each written out
    // and closed at the end of its statement, before anything is loaded.
    std::filesystem::create_directories(dir / "Models");
    {
        std::ifstream in(ModelFile("hen"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // Half of a real model: it begins like a valid file and then breaks off.
        std::ofstream(dir / "Models" / "cut.glb", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        std::ofstream(dir / "Models" / "junk.glb", std::ios::binary) << "not a model at all";
        // Well-formed JSON whose only node names a child 7 that does not exist, so the indices
        // have to be checked, not just the syntax.
        std::ofstream(dir / "Models" / "text.gltf")
            << R"({"asset": {"version": "2.0"}, "nodes": [{"children": [7]}],
            "scenes": [{"nodes": [0]}]})";
    }
    // From here on asset names resolve below the temporary folder. The cache is cleared afterwards
    // so no result from another root is reused.
    engine.assets.SetRoot(dir);
    Model::ClearCache();
    std::vector<std::string> errors;
    // The sink writes into a local vector by reference, so the old one has to be put back before
    // that vector goes away.
    auto old = Log::SetSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    for (const char* name : {"Models/cut", "Models/junk", "Models/text", "Models/missing"}) {
        errors.clear();
        EXPECT_FALSE(Model::Load(name)) << name;
        ASSERT_EQ(errors.size(), 1u) << name;
        // Skips the seven characters of "Models/", so "Models/cut" is looked up in the message as
        // "cut".
        EXPECT_NE(errors[0].find(std::string(name).substr(7)), std::string::npos) << errors[0];
        // A failure is remembered like a success: the second request returns null again but adds
        // no second error.
        EXPECT_FALSE(Model::Load(name));  // asked for again, by the next animal of a tail
        EXPECT_EQ(errors.size(), 1u) << name << ": reported once";
    }
    // The template of a missing model still gives an object, so a scene keeps building.
    SceneObject* placeholder = engine.world.Instantiate({"x", Model::TemplateFor("Models/missing")});
    EXPECT_TRUE(placeholder);
    Log::SetSink(old);
    Model::ClearCache();
    std::filesystem::remove_all(dir);
}

// A model's buffer is named by URI: one beside the model is read, nothing outside its folder, nor
// a folder or a device, which would read without end.
TEST(Model, LinkedFilesAreReadOnlyFromBesideTheModel) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "Models");
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The fourth index is padding. The positions take 36 bytes and the indices 8, which gives the
    // 44 bytes declared below; the index view reads only the first 6.
    const uint16_t indices[] = {0, 1, 2, 0};
    std::string buffer(reinterpret_cast<const char*>(positions), sizeof positions);
    buffer.append(reinterpret_cast<const char*>(indices), sizeof indices);
    test::WriteText(dir / "Models" / "mesh.bin", buffer);
    // The same bytes as the permitted buffer, so a refusal can only come from where the file lies.
    test::WriteText(dir / "outside.bin", buffer);
    // Writes the model anew with the given buffer URI and returns its path. Each call overwrites
    // the same file, so it must be loaded before the next call.
    const auto triangle = [&](const std::string& uri) {
        const auto file = dir / "Models" / "triangle.gltf";
        test::WriteText(file,
                        R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                           "min": [0, 0, 0], "max": [1, 1, 0]},
                          {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}],
            "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
            "buffers": [{"byteLength": 44, "uri": ")" +
                            uri + R"("}]})");
        return file;
    };
    std::string error;
    // Loading the permitted buffer first proves the fixture valid; the failures below are then due
    // to the URI alone.
    EXPECT_TRUE(Model::LoadFile(triangle("mesh.bin"), error)) << error;
    // A relative way out of the folder, an absolute path, the folder itself and a device.
    for (const std::string& uri : {std::string("../outside.bin"), (dir / "outside.bin").string(),
                                   std::string("."), std::string("/dev/zero")}) {
        EXPECT_FALSE(Model::LoadFile(triangle(uri), error)) << uri;
        EXPECT_NE(error.find(uri), std::string::npos) << uri << ": " << error;
    }
}

}  // namespace
}  // namespace engine

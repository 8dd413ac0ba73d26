#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <filesystem>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Model.h"

namespace engine {
namespace {

// A one-triangle model with a 2 x 2 base colour texture: red, green on top; blue, white below.
std::filesystem::path WriteTexturedTriangle() {
    tinygltf::Model m;
    m.asset.version = "2.0";
    const float data[] = {0, 0, 0, 1, 0, 0, 0, 1, 0,  // positions
                          0, 0, 1, 0, 0, 1};          // uvs: (0, 0) is the image's top left
    tinygltf::Buffer buffer;
    buffer.data.assign(reinterpret_cast<const unsigned char*>(data),
                       reinterpret_cast<const unsigned char*>(data) + sizeof data);
    m.buffers.push_back(buffer);
    for (int k = 0; k < 2; ++k) {
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = k == 0 ? 0 : 36;
        view.byteLength = k == 0 ? 36 : 24;
        m.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = k;
        a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        a.type = k == 0 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC2;
        a.count = 3;
        if (k == 0) a.minValues = {0, 0, 0}, a.maxValues = {1, 1, 0};
        m.accessors.push_back(a);
    }
    tinygltf::Image image;
    image.width = image.height = 2;
    image.component = 4;
    image.bits = 8;
    image.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image.mimeType = "image/png";
    image.image = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    m.images.push_back(image);
    tinygltf::Texture texture;
    texture.source = 0;
    m.textures.push_back(texture);
    tinygltf::Material material;
    material.pbrMetallicRoughness.baseColorTexture.index = 0;
    m.materials.push_back(material);
    tinygltf::Primitive prim;
    prim.attributes["POSITION"] = 0;
    prim.attributes["TEXCOORD_0"] = 1;
    prim.material = 0;
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh mesh;
    mesh.primitives.push_back(prim);
    m.meshes.push_back(mesh);
    tinygltf::Node node;
    node.mesh = 0;
    node.name = "Triangle";
    m.nodes.push_back(node);
    m.scenes.push_back({});
    m.scenes[0].nodes = {0};
    const auto file = std::filesystem::temp_directory_path() / "orvo_textured.gltf";
    tinygltf::TinyGLTF writer;
    EXPECT_TRUE(writer.WriteGltfSceneToFile(&m, file.string(), true, true, false, false));
    return file;
}

TEST(ModelTexture, BaseColourImagesLoadBottomRowFirstWithUvsToMatch) {
    const auto file = WriteTexturedTriangle();
    std::string error;
    auto model = Model::LoadFile(file, error);
    ASSERT_TRUE(model) << error;
    const auto& image = model->meshMaterials.at(0).at(0)->image;
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 2);
    ASSERT_EQ(image->height, 2);
    auto pixel = [&](int x, int y) { return Vec4(glm::make_vec4(&image->pixels[size_t(y * 2 + x) * 4])); };
    EXPECT_EQ(pixel(0, 0), Vec4(0, 0, 255, 255));  // bottom left: blue
    EXPECT_EQ(pixel(0, 1), Vec4(255, 0, 0, 255));  // top left: red
    // The vertex that showed the image's top left now samples v = 1, the top row.
    EXPECT_EQ(model->meshes[0]->uvs[0], Vec2(0, 1));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine

/*
 * Follows a base colour image from a glTF file into a Bitmap, whose rows run from the bottom up
 * while the image's run from the top down. A small textured triangle is written with tinygltf, and
 * every test loads it back through Model::LoadFile. The tests check that texels and uvs are turned
 * over together, that a broken image is named in the error, and that loading pictures and models
 * in either order does not disturb the rows.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <glm/gtc/type_ptr.hpp>

#include "TempFolder.h"
#include "engine/render/Model.h"
#include "engine/render/TinyGltf.h"

namespace engine {
namespace {

// Channels are in bytes, 0 to 255, to match what Texel returns.
const Vec4 kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255);

// Turns the four bytes of a pixel into floats. These are whole numbers that a float holds exactly,
// so they can be compared with ==. Row y = 0 is the bottom one.
Vec4 Texel(const Bitmap& bitmap, int x, int y) {
    return Vec4(glm::make_vec4(bitmap.Pixel(x, y)));
}

// A one-triangle model with a 2 x 2 base colour texture: red, green on top; blue, white below.
std::filesystem::path WriteTexturedTriangle(const std::filesystem::path& file) {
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
        // View 0 holds the positions, 3 * 3 floats or 36 bytes; view 1 holds the uvs that follow,
        // 3 * 2 floats or 24 bytes. Accessor k reads view k, and the primitive refers to them by
        // these numbers.
        view.byteOffset = k == 0 ? 0 : 36;
        view.byteLength = k == 0 ? 36 : 24;
        m.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = k;
        a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        a.type = k == 0 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC2;
        a.count = 3;
        // glTF requires the minimum and maximum on position accessors.
        if (k == 0) a.minValues = {0, 0, 0}, a.maxValues = {1, 1, 0};
        m.accessors.push_back(a);
    }
    tinygltf::Image image;
    image.width = image.height = 2;
    image.component = 4;
    image.bits = 8;
    image.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image.mimeType = "image/png";
    // RGBA, top row first, as images are stored in glTF.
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
    tinygltf::TinyGLTF writer;
    // The flags embed the image and the buffer and ask for compact text rather than binary. The
    // model is thus a single file, and the image can be found in it as a data URI.
    EXPECT_TRUE(writer.WriteGltfSceneToFile(&m, file.string(), true, true, false, false));
    return file;
}

TEST(ModelTexture, BaseColourImagesLoadBottomRowFirstWithUvsToMatch) {
    test::TempFolder folder;
    const auto file = WriteTexturedTriangle(folder / "textured.gltf");
    std::string error;
    auto model = Model::LoadFile(file, error);
    ASSERT_TRUE(model) << error;
    // Materials are listed per mesh, then per sub-mesh; the triangle has one of each.
    const auto& image = model->meshMaterials.at(0).at(0)->texture;
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 2);
    ASSERT_EQ(image->Height(), 2);
    EXPECT_EQ(Texel(*image, 0, 0), kBlue);  // bottom left
    EXPECT_EQ(Texel(*image, 0, 1), kRed);   // top left
    // The vertex that showed the image's top left now samples v = 1, the top row.
    EXPECT_EQ(model->meshes[0]->uvs[0], Vec2(0, 1));
    // Model surfaces tile and shrink smoothly, unlike pictures.
    EXPECT_TRUE(image->repeat);
    EXPECT_TRUE(image->mipmaps);
}

TEST(ModelTexture, AModelWhoseImageIsNoPictureFailsNamingTheImage) {
    test::TempFolder folder;
    const auto file = WriteTexturedTriangle(folder / "textured.gltf");
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string header = "data:image/png;base64,";
    const size_t start = text.find(header);
    ASSERT_NE(start, std::string::npos);
    // The closing quote ends the payload. With a header of 22 characters, a start of 100 and an
    // end of 200, the 78 characters from 122 on are replaced.
    const size_t end = text.find('"', start);
    // The replacement is still valid base64 and keeps the PNG header, so decoding the text
    // succeeds and only reading it as an image can fail.
    text.replace(start + header.size(), end - start - header.size(),
                 "bm90IGEgcGljdHVyZQ==");  // "not a picture"
    // The temporary stream is closed at the end of the statement, so the load below sees the
    // complete file.
    std::ofstream(file) << text;
    std::string error;
    EXPECT_FALSE(Model::LoadFile(file, error));
    EXPECT_NE(error.find("image 0 can not be read: not a picture"), std::string::npos) << error;
}

// Pictures and model textures decode through the same loader: neither may leave the other's
// rows turned over, whichever comes first.
TEST(ModelTexture, TheTopLeftTexelStaysRightWhetherAPictureLoadsBeforeOrAfterTheModel) {
    test::TempFolder folder;
    const auto model = WriteTexturedTriangle(folder / "textured.gltf");
    const auto picture = folder / "picture.png";
    const uint8_t redOverBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};  // 1 x 2, top row first
    // The last argument is the row stride: one pixel of four bytes.
    ASSERT_TRUE(stbi_write_png(picture.c_str(), 1, 2, 4, redOverBlue, 4));
    // Both orders run in one process, so a row-order setting left behind by either load would turn
    // over the other's result.
    for (bool pictureFirst : {true, false}) {
        SCOPED_TRACE(pictureFirst ? "picture first" : "model first");
        std::string error;
        std::shared_ptr<Bitmap> bitmap;
        if (pictureFirst) bitmap = Bitmap::LoadFile(picture, error);
        auto textured = Model::LoadFile(model, error);
        if (!pictureFirst) bitmap = Bitmap::LoadFile(picture, error);
        ASSERT_TRUE(textured && bitmap) << error;
        const auto& texture = textured->meshMaterials.at(0).at(0)->texture;
        ASSERT_TRUE(texture);
        EXPECT_EQ(Texel(*texture, 0, 1), kRed);
        // With two rows, y = 1 is the top: red on top of blue in the file must stay that way in
        // the bitmap.
        EXPECT_EQ(Texel(*bitmap, 0, 1), kRed);
        EXPECT_EQ(Texel(*bitmap, 0, 0), kBlue);
        EXPECT_FALSE(bitmap->repeat || bitmap->mipmaps);
    }
}

}  // namespace
}  // namespace engine

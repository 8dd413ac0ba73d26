/*
 * Loads a .gltf or .glb file through tinygltf and turns it into a Model in the engine's
 * left-handed space. ReadGltf installs callbacks for linked files and images, lets tinygltf parse,
 * then has Reader convert meshes, nodes and scene roots in that order and check the node tree
 * last. Images are decoded during the parse into a map that materials draw on later. The first
 * failure ends the load with null and a message in `error`, while a missing image or a primitive
 * of another kind is only logged and left out.
 */
#include "engine/render/GltfReader.h"

#include "engine/render/TinyGltf.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include <glm/gtx/matrix_decompose.hpp>

#include "engine/Log.h"
#include "engine/render/Model.h"

namespace engine {

namespace {
// glTF is right-handed, this engine left-handed: mirror x.
Vec3 Mirror(Vec3 v) {
    return {-v.x, v.y, v.z};
}
// Mirroring x keeps turns about x and reverses those about y and z: 30 degrees about y becomes
// -30.
Quat Mirror(Quat q) {
    return Quat(q.w, q.x, -q.y, -q.z);
}

using DecodedImages = std::map<int, std::shared_ptr<const Bitmap>>;  // by image index

// A model names its other files (buffers, images) by URI. Only regular files of a bounded size
// under the model's own folder are read: a URI never reaches elsewhere, nor a folder or a device.
constexpr uintmax_t kLargestLinkedFile = 64u << 20;  // bytes

// Both paths are resolved first, links and ".." included, so that the real places are compared.
// With the model in /m, the name /m/../x/a.bin resolves to /x/a.bin, which is ../x/a.bin from /m
// and is refused. The folder itself gives "." and fails the regular file test.
std::optional<std::filesystem::path> LinkedFile(const std::string& name, void* modelFolder) {
    std::error_code ec;
    const auto folder =
        std::filesystem::weakly_canonical(*static_cast<const std::filesystem::path*>(modelFolder), ec);
    // A second call would overwrite the first one's error, so it is skipped once `ec` is set.
    const auto file = ec ? std::filesystem::path() : std::filesystem::weakly_canonical(name, ec);
    const auto inside = file.lexically_relative(folder);
    if (ec || inside.empty() || *inside.begin() == ".." || !std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    return file;
}

bool LinkedFileExists(const std::string& name, void* modelFolder) {
    return LinkedFile(name, modelFolder).has_value();
}

// Names are taken literally: no home folder or environment variable is expanded.
std::string KeepPath(const std::string& path, void*) {
    return path;
}

bool ReadLinkedFile(std::vector<unsigned char>* out, std::string* error, const std::string& name,
                    void* modelFolder) {
    const auto file = LinkedFile(name, modelFolder);
    std::error_code ec;
    // With no file the size is 0, and `*file` is not touched.
    const uintmax_t size = file ? std::filesystem::file_size(*file, ec) : 0;
    if (!file || ec || size == 0 || size > kLargestLinkedFile) {
        if (error) *error += Format("{0} is no file of 1 byte to 64 MB beside the model", name);
        return false;
    }
    std::ifstream in(*file, std::ios::binary);
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A read that stops early, or a file whose size changed since the check, counts as a failure.
    return out->size() == size;
}

// Loading never needs to write, so each request to do so fails.
bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

// tinygltf hands every image's bytes here rather than to its own copy of stb, so model textures
// decode like any other picture.
bool DecodeImage(tinygltf::Image* image, int index, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void* decoded) {
    std::string why;
    // A negative size becomes 0 instead of wrapping round to a huge size_t.
    std::shared_ptr<Bitmap> bitmap = Bitmap::LoadFromMemory({bytes, size_t(std::max(size, 0))}, why);
    if (!bitmap) {
        if (error) *error += Format("image {0} can not be read: {1}", index, why);
        return false;
    }
    // Set now, because the map shares the bitmap as const from here on.
    bitmap->repeat = bitmap->mipmaps = true;
    // tinygltf's image gets only the size and format; the pixels stay in the bitmap, which
    // BaseColorImage finds by image index.
    image->width = bitmap->Width();
    image->height = bitmap->Height();
    image->component = 4;
    image->bits = 8;
    (*static_cast<DecodedImages*>(decoded))[index] = std::move(bitmap);
    return true;
}

// Converts the parsed file piece by piece. It holds references, so the file, images and error text
// must outlive it, and the file must be parsed before it is made because `materials` takes its
// size from it. Methods that return bool have set `error` when they return false.
struct Reader {
    const tinygltf::Model& gltf;
    const DecodedImages& images;
    std::string& error;
    std::vector<std::shared_ptr<Material>> materials{gltf.materials.size()};  // made on first use
    std::shared_ptr<Material> defaultMaterial;

    bool Fail(const std::string& message) {
        // The first message is kept, as it lies closest to the cause.
        if (error.empty()) error = message;
        return false;
    }

    // Calls `read(i, bytes)` for each element of accessor `index`, after checking its byte range.
    bool Each(int index, int type, const std::function<void(size_t, const unsigned char*, int)>& read) {
        if (index < 0 || size_t(index) >= gltf.accessors.size())
            return Fail(Format("accessor {0} does not exist", index));
        const tinygltf::Accessor& a = gltf.accessors[size_t(index)];
        // The type fixes how many components an element has, so `read` can take that many without
        // checking.
        if (a.type != type) return Fail(Format("accessor {0} has the wrong type", index));
        // glTF lets an accessor without a buffer view stand for zeros; such accessors are refused
        // here.
        if (a.bufferView < 0 || size_t(a.bufferView) >= gltf.bufferViews.size())
            return Fail(Format("accessor {0} has no buffer view", index));
        const tinygltf::BufferView& view = gltf.bufferViews[size_t(a.bufferView)];
        if (view.buffer < 0 || size_t(view.buffer) >= gltf.buffers.size())
            return Fail(Format("buffer view {0} has no buffer", a.bufferView));
        const auto& data = gltf.buffers[size_t(view.buffer)].data;
        const int componentSize = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
        const int components = tinygltf::GetNumComponentsInType(uint32_t(a.type));
        if (componentSize <= 0 || components <= 0)
            return Fail(Format("accessor {0} has an unknown layout", index));
        const size_t element = size_t(componentSize * components);
        // A stride of 0 means tightly packed: 12 bytes apart for three floats.
        const size_t stride = view.byteStride ? view.byteStride : element;
        const size_t start = view.byteOffset + a.byteOffset;
        // The last element needs only its own bytes, not a whole stride: 3 elements of 12 bytes at
        // stride 16 end at start + 44. A count of 0 is handled apart, since count - 1 would wrap
        // round.
        const size_t end = a.count == 0 ? start : start + stride * (a.count - 1) + element;
        if (end > data.size() || end > view.byteOffset + view.byteLength)
            return Fail(Format("accessor {0} reads past the end of its buffer", index));
        for (size_t i = 0; i < a.count; ++i) read(i, &data[start + i * stride], a.componentType);
        return true;
    }

    // Whole numbers become fractions of their type's largest value: byte 51 gives 0.2 and 255
    // gives 1. Values are copied out with memcpy because the bytes need not be aligned for their
    // type.
    static float Component(const unsigned char* p, int type, int k) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                std::memcpy(&f, p + k * 4, 4);
                return f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return float(p[k]) / 255.f;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                std::memcpy(&v, p + k * 2, 2);
                return float(v) / 65535.f;
            }
            default:
                return 0.f;
        }
    }

    bool Vectors(int index, int type, int count, std::vector<Vec4>& out) {
        return Each(index, type, [&](size_t, const unsigned char* p, int ct) {
            // Components beyond `count` keep these values, so a colour without alpha comes out
            // opaque.
            Vec4 v(0.f, 0.f, 0.f, 1.f);
            for (int k = 0; k < count; ++k) v[k] = Component(p, ct, k);
            out.push_back(v);
        });
    }

    // Widens indices of 8, 16 or 32 bits to 32. They are read as they are, since Component would
    // scale them to fractions.
    bool Indices(int index, std::vector<uint32_t>& out) {
        return Each(index, TINYGLTF_TYPE_SCALAR, [&](size_t, const unsigned char* p, int ct) {
            uint32_t v = 0;
            if (ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) v = p[0];
            if (ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
                uint16_t s;
                std::memcpy(&s, p, 2);
                v = s;
            }
            if (ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) std::memcpy(&v, p, 4);
            out.push_back(v);
        });
    }

    // The decoded base colour texture, or null.
    std::shared_ptr<const Bitmap> BaseColorImage(int textureIndex) {
        // A material without a texture has index -1 and ends here without a warning.
        if (textureIndex < 0 || size_t(textureIndex) >= gltf.textures.size()) return nullptr;
        const int source = gltf.textures[size_t(textureIndex)].source;
        if (source < 0 || size_t(source) >= gltf.images.size()) return nullptr;
        auto image = images.find(source);
        if (image == images.end()) {
            Log::Warning(Format("Image {0} of a model could not be found and is left out", source));
            return nullptr;
        }
        return image->second;
    }

    // One material per material of the file, and one default, shared by every mesh that uses it:
    // a tail of animals then switches material once per kind, and a theme recolours all alike.
    std::shared_ptr<Material> ReadMaterial(int index) {
        const bool inFile = index >= 0 && size_t(index) < gltf.materials.size();
        // A reference, so that the assignment below fills the cache and the next mesh finds the
        // material there.
        std::shared_ptr<Material>& slot = inFile ? materials[size_t(index)] : defaultMaterial;
        if (!slot)
            slot =
                inFile ? MakeMaterial(gltf.materials[size_t(index)]) : std::make_shared<Material>("Default");
        return slot;
    }

    std::shared_ptr<Material> MakeMaterial(const tinygltf::Material& m) {
        const auto& f = m.pbrMetallicRoughness.baseColorFactor;
        auto material = std::make_shared<Material>(
            m.name.empty() ? "Material" : m.name, f.size() == 4 ? Color(f[0], f[1], f[2], f[3]) : Color(1.f));
        // Other alpha modes, "MASK" included, leave the material opaque.
        material->transparent = m.alphaMode == "BLEND";
        material->texture = BaseColorImage(m.pbrMetallicRoughness.baseColorTexture.index);
        return material;
    }

    // Joins the primitives of one glTF mesh into a single Mesh, with one submesh and one material
    // for each primitive kept.
    bool ReadMesh(const tinygltf::Mesh& source, Model& model) {
        auto mesh = std::make_shared<Mesh>(source.name);
        std::vector<std::shared_ptr<Material>> subMeshMaterials;
        for (const tinygltf::Primitive& p : source.primitives) {
            // Mode -1 means the file gave none, and glTF's default is triangles.
            if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) {
                Log::Warning(
                    Format("Mesh {0}: a primitive that is not a triangle list is skipped", source.name));
                continue;
            }
            auto position = p.attributes.find("POSITION");
            if (position == p.attributes.end())
                return Fail(Format("mesh {0} has a primitive without positions", source.name));
            // Each primitive counts its vertices from 0, so its indices are shifted by those
            // already in the mesh: after 24 vertices, index 2 becomes 26.
            const uint32_t base = uint32_t(mesh->positions.size());
            std::vector<Vec4> positions, normals, colors, uvs;
            if (!Vectors(position->second, TINYGLTF_TYPE_VEC3, 3, positions)) return false;
            const size_t n = positions.size();
            // An absent attribute is fine and leaves `out` empty; a present one must have an entry
            // for every vertex, as the loop below indexes them all alike.
            auto optional = [&](const char* name, int type, int count, std::vector<Vec4>& out) {
                auto it = p.attributes.find(name);
                if (it == p.attributes.end()) return true;
                if (!Vectors(it->second, type, count, out)) return false;
                return out.size() == n || Fail(Format("mesh {0}: {1} has {2} entries for {3} vertices",
                                                      source.name, name, out.size(), n));
            };
            if (!optional("NORMAL", TINYGLTF_TYPE_VEC3, 3, normals) ||
                !optional("TEXCOORD_0", TINYGLTF_TYPE_VEC2, 2, uvs))
                return false;
            auto color = p.attributes.find("COLOR_0");
            if (color != p.attributes.end()) {
                // Colours may have three or four components, and Each accepts one exact type, so
                // the type is looked up first. A bad index gives false here and is then reported
                // by Each.
                const bool rgba = size_t(color->second) < gltf.accessors.size() &&
                                  gltf.accessors[size_t(color->second)].type == TINYGLTF_TYPE_VEC4;
                if (!optional("COLOR_0", rgba ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, rgba ? 4 : 3,
                              colors))
                    return false;
            }
            // Every vertex adds to all four arrays, with defaults for what the file lacks, so that
            // one index fits them all.
            for (size_t i = 0; i < n; ++i) {
                mesh->positions.push_back(Mirror(Vec3(positions[i])));
                mesh->normals.push_back(normals.empty() ? Vec3(0.f, 1.f, 0.f) : Mirror(Vec3(normals[i])));
                mesh->colors.push_back(colors.empty() ? Color(1.f) : colors[i]);
                // glTF's v runs down the image, ours up (rows are stored bottom first).
                mesh->uvs.push_back(uvs.empty() ? Vec2(0.f) : Vec2(uvs[i].x, 1.f - uvs[i].y));
            }
            std::vector<uint32_t> indices;
            if (p.indices >= 0) {
                if (!Indices(p.indices, indices)) return false;
            } else {
                // Without an index list the vertices form triangles in their stored order: 0 1 2,
                // then 3 4 5.
                for (uint32_t i = 0; i < n; ++i) indices.push_back(i);
            }
            if (indices.size() % 3 != 0)
                return Fail(Format("mesh {0} has an incomplete triangle", source.name));
            // The start is taken before this primitive's indices are added.
            SubMesh sub{uint32_t(mesh->indices.size()), uint32_t(indices.size())};
            for (size_t t = 0; t < indices.size(); t += 3) {
                // Mirroring x turns glTF's counter-clockwise front faces inside out: swap two corners.
                for (size_t k : {t, t + 2, t + 1}) {
                    // Checked before `base` is added, so an index can not land on another
                    // primitive's vertices.
                    if (indices[k] >= n)
                        return Fail(
                            Format("mesh {0} has vertex index {1} of {2}", source.name, indices[k], n));
                    mesh->indices.push_back(base + indices[k]);
                }
            }
            mesh->subMeshes.push_back(sub);
            // Added together with the submesh, so both lists keep the same order; a skipped
            // primitive adds to neither.
            subMeshMaterials.push_back(ReadMaterial(p.material));
        }
        mesh->MarkChanged();
        // Every glTF mesh adds one entry, even if all its primitives were skipped, because nodes
        // refer to meshes by their index in the file.
        model.meshes.push_back(std::move(mesh));
        model.meshMaterials.push_back(std::move(subMeshMaterials));
        return true;
    }

    bool ReadNode(const tinygltf::Node& source, Model::Node& node) {
        node.name = source.name.empty() ? "Node" : source.name;
        // glTF's index is kept as it is, with -1 for a node without a mesh.
        node.mesh = source.mesh;
        if (source.mesh >= int(gltf.meshes.size()))
            return Fail(Format("node {0} names a missing mesh", node.name));
        for (int child : source.children) {
            if (child < 0 || size_t(child) >= gltf.nodes.size())
                return Fail(Format("node {0} has a missing child {1}", node.name, child));
            node.children.push_back(child);
        }
        if (source.matrix.size() == 16) {
            Mat4 m(1.f);
            // glTF lists matrices column by column, as glm stores them: element 12 goes to
            // m[3][0], the x translation.
            for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = float(source.matrix[size_t(i)]);
            const Mat4 mirror = glm::scale(Mat4(1.f), Vec3(-1.f, 1.f, 1.f));
            // Mirrored on both sides, so the matrix takes and returns mirrored points: a
            // translation of 3 along x becomes -3, while a plain scale stays the same.
            m = mirror * m * mirror;
            Vec3 skew;
            Vec4 perspective;
            glm::decompose(m, node.scale, node.rotation, node.position, skew, perspective);
            return true;
        }
        // A part the file leaves out keeps the node's default.
        if (source.translation.size() == 3)
            node.position = Mirror(Vec3(source.translation[0], source.translation[1], source.translation[2]));
        // glTF stores x, y, z, w, but Quat takes w first.
        if (source.rotation.size() == 4)
            node.rotation = Mirror(Quat(float(source.rotation[3]), float(source.rotation[0]),
                                        float(source.rotation[1]), float(source.rotation[2])));
        // Scale is not mirrored: the two flips of x cancel out.
        if (source.scale.size() == 3) node.scale = Vec3(source.scale[0], source.scale[1], source.scale[2]);
        return true;
    }

    // Rejects a node tree that loops or shares a child, which would never finish instantiating.
    bool CheckTree(const Model& model) {
        // Counts each node's parents. To reach a loop from a root, some node in it would need a
        // second parent or be the root itself, and both are refused. A loop that no root leads to
        // passes, as it is never visited.
        std::vector<int> parents(model.nodes.size(), 0);
        for (const Model::Node& n : model.nodes) {
            for (int c : n.children) {
                // ReadNode has already checked the child indices, so they are used directly.
                if (++parents[size_t(c)] > 1) return Fail(Format("node {0} has more than one parent", c));
            }
        }
        for (int r : model.roots) {
            if (parents[size_t(r)] > 0) return Fail(Format("scene root {0} is also a child", r));
        }
        return true;
    }
};
}  // namespace

std::shared_ptr<Model> ReadGltf(const std::filesystem::path& file, std::string& error) {
    tinygltf::TinyGLTF loader;
    DecodedImages images;
    // The loader gets plain pointers to `images` and `folder`, so both must live until loading is
    // done.
    loader.SetImageLoader(&DecodeImage, &images);
    // A bare file name has an empty parent path, which stands for the working folder.
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    loader.SetFsCallbacks({&LinkedFileExists, &KeepPath, &ReadLinkedFile, &RefuseWrite, &folder});
    tinygltf::Model gltf;
    std::string warning;
    // Fail keeps an existing message, so one left by the caller would hide the real cause.
    error.clear();
    if (!std::filesystem::exists(file)) {
        error = "no such file";
        return nullptr;
    }
    const bool binary = file.extension() == ".glb";
    const bool ok = binary ? loader.LoadBinaryFromFile(&gltf, &error, &warning, file.string())
                           : loader.LoadASCIIFromFile(&gltf, &error, &warning, file.string());
    if (!ok) {
        if (error.empty()) error = "not a glTF 2.0 file";
        return nullptr;
    }
    auto model = std::make_shared<Model>();
    model->name = file.stem().string();
    Reader reader{gltf, images, error};
    for (const tinygltf::Mesh& m : gltf.meshes) {
        if (!reader.ReadMesh(m, *model)) return nullptr;
    }
    // Sized in full first, so that each node keeps its index from the file and child indices need
    // no translation.
    model->nodes.resize(gltf.nodes.size());
    for (size_t i = 0; i < gltf.nodes.size(); ++i) {
        if (!reader.ReadNode(gltf.nodes[i], model->nodes[i])) return nullptr;
    }
    // A file that names no default scene uses its first one. With no scenes at all, `roots` stays
    // empty and the load fails below.
    const int scene = gltf.defaultScene >= 0 ? gltf.defaultScene : 0;
    if (size_t(scene) < gltf.scenes.size()) {
        for (int root : gltf.scenes[size_t(scene)].nodes) {
            if (root < 0 || size_t(root) >= gltf.nodes.size()) {
                error = Format("scene root {0} does not exist", root);
                return nullptr;
            }
            model->roots.push_back(root);
        }
    }
    // Must follow the loops above, which fill the nodes and roots and check the indices it relies
    // on.
    if (!reader.CheckTree(*model)) return nullptr;
    if (model->roots.empty()) {
        error = "the file has no scene with nodes";
        return nullptr;
    }
    return model;
}

}  // namespace engine

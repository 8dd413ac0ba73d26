// Appends simple low-poly solids to a mesh: boxes, cylinders, cones, spheres and flat quads, each
// with flat (per-face) normals and one colour, placed by a matrix. The model generator and the
// demo build everything from these.
//
//   MeshBuilder b(mesh);
//   b.BeginSubMesh();
//   b.SetColor({1, 0.8f, 0.2f, 1}).SetTransform(glm::translate(Mat4(1), {0, 0.5f, 0}));
//   b.Box({0, 0, 0}, {1, 1, 1});
#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

    MeshBuilder& SetColor(Color c) {
        color_ = c;
        return *this;
    }
    // Placement applied to every vertex added from now on.
    MeshBuilder& SetTransform(const Mat4& m) {
        transform_ = m;
        return *this;
    }
    // For a look seen from far away: solids get `fraction` of the sides and rings asked for (at least
    // three sides and two rings; a lathe that fraction of its outline's points), and those no larger
    // than `smallest` across are left out.
    MeshBuilder& SetDetail(float fraction, float smallest) {
        detail_ = fraction;
        smallest_ = smallest;
        return *this;
    }
    // Starts a new material slot; triangles added afterwards belong to it.
    void BeginSubMesh();
    // Closes the open material slot (also done by the next BeginSubMesh).
    void EndSubMesh();

    // Axis-aligned box of full size `size` centred on `center`.
    void Box(Vec3 center, Vec3 size);
    // Upright (y) cylinder or truncated cone with `sides` faces, bottom at y = 0, top at `height`.
    void Cylinder(float bottomRadius, float topRadius, float height, int sides);
    void Cone(float radius, float height, int sides) { Cylinder(radius, 0.f, height, sides); }
    // Sphere of radius 1 around the origin, scaled per axis by `radii`; `rings` >= 2.
    void Sphere(Vec3 radii, int sides, int rings);
    // Surface of revolution about y: `profile` holds (radius, height) pairs from bottom to top;
    // the ends are closed when their radius is above zero.
    void Lathe(const std::vector<Vec2>& profile, int sides);
    // Part of a flat ring about y: radii r0 < r1, heights y0 < y1, angles in degrees (0 = +z,
    // growing towards -x), with its top, sides and ends.
    void ArcBand(float r0, float r1, float y0, float y1, float fromDegrees, float toDegrees, int segments);
    // Four corners in order around a flat face (clockwise seen from its front).
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    void Triangle(Vec3 a, Vec3 b, Vec3 c);

private:
    uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv);
    int Sides(int asked) const;
    int Rings(int asked) const;
    // Whether a solid `extent` across (before the placement) is too small to keep at this detail.
    bool LeftOut(float extent) const;

    Mesh& mesh_;
    Color color_{1.f};
    Mat4 transform_{1.f};
    bool open_ = false;
    float detail_ = 1.f;
    float smallest_ = 0.f;
};

}  // namespace engine

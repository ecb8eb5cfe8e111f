#pragma once

#include "platform/render/Renderer.hpp"

/// Triangles in an object's own space.
struct Mesh {
    std::vector<Vertex> vertices;
    /// One for each vertex, pointing out of the face, for lit materials; a flat picture needs none.
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> triangles;  ///< Three indices into `vertices` for each, clockwise seen from the front.

    /// A square of one unit around the origin that shows a whole texture.
    static Mesh Quad();

    /// Adds a copy of `part`, placed by `place` and with its vertex colours multiplied by `color`: shapes of several
    /// colours make one mesh, drawn at once.
    Mesh& Append(const Mesh& part, const Color& color = Color::White(), const Matrix4& place = Matrix4(1));
};

/// An upright box.
struct BoundingBox {
    Vector3 min;
    Vector3 max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
};

/// Draws a mesh once with each of its materials. With a lit one it is shaded by the sun and hidden by depth, before
/// the rest of its camera's view; with any other it is drawn in its turn among the sprites, its later triangles over
/// its earlier ones, and through a perspective camera only where no lit face lies in front of it.
///
///     auto& crate = object.Add<MeshRenderer>();
///     crate.mesh = MeshShapes::Box({1, 1, 1});
///     crate.SetSharedMaterial(woodMaterial);
class MeshRenderer : public Renderer {
public:
    Mesh mesh;

    BoundingBox LocalBounds() const;
    BoundingBox WorldBounds() const;

    void Draw(DrawList& list) override;
};

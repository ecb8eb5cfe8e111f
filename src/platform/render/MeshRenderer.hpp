#pragma once

#include "platform/render/Renderer.hpp"

/// Triangles in an object's own space.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;  ///< Three indices into `vertices` for each.

    /// A square of one unit around the origin that shows a whole texture.
    static Mesh Quad();
};

/// An upright box.
struct BoundingBox {
    Vector3 min;
    Vector3 max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
};

/// Draws a mesh with its materials' main textures. There is no depth buffer: later triangles cover earlier ones.
class MeshRenderer : public Renderer {
public:
    Mesh mesh;

    BoundingBox LocalBounds() const;
    BoundingBox WorldBounds() const;

    void Draw(DrawList& list) override;
};

#include "platform/render/MeshRenderer.hpp"

namespace {

BoundingBox BoundsOf(const Mesh& mesh, const Matrix4& transform) {
    const auto place = [&](const Vertex& vertex) { return Vector3(transform * Vector4(vertex.position, 1)); };
    const Vector3 first = place(mesh.vertices.empty() ? Vertex{} : mesh.vertices.front());
    BoundingBox box{first, first};
    for (const Vertex& vertex : mesh.vertices) {
        box = {glm::min(box.min, place(vertex)), glm::max(box.max, place(vertex))};
    }
    return box;
}

}  // namespace

Mesh Mesh::Quad() {
    Mesh quad{.triangles = {0, 1, 2, 0, 2, 3}};
    for (const Vector2& corner : {Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}) {
        quad.vertices.push_back({.position = {corner.x - 0.5f, 0.5f - corner.y, 0}, .uv = corner, .extra = corner});
    }
    return quad;
}

BoundingBox MeshRenderer::LocalBounds() const {
    return BoundsOf(mesh, Matrix4(1));
}

BoundingBox MeshRenderer::WorldBounds() const {
    return BoundsOf(mesh, Object().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    ForEachPaint(nullptr, Color::White(), [&](const Paint& paint) {
        list.AddTriangles(mesh.vertices, mesh.triangles, Object().LocalToWorld(), paint);
    });
}

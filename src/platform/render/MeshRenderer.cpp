/*
 * Joins meshes into one, measures them and hands them to the draw list. Appending bakes placement
 * and colour into the copied vertices, so a joined mesh needs only one transform when it is drawn.
 * Bounds are worked out from the vertices at each call and are not kept.
 */
#include "platform/render/MeshRenderer.hpp"

namespace {

// Places each vertex before comparing, so a turned mesh gets a box that fits its vertices, not a
// box around a turned box. An empty mesh gives a box without size.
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

Mesh& Mesh::Append(const Mesh& part, const Color& color, const Matrix4& place) {
    // Taken before any vertex is added, as it shifts the part's indices: with 4 vertices already
    // here, index 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Normals are carried over only when both meshes have them, or this one is still empty.
    const bool hasNormals = part.normals.size() == part.vertices.size() && normals.size() == vertices.size();
    if (!hasNormals) {
        normals.clear();
    }
    const glm::mat3 turn(place);
    // The matrix of cofactors turns normals as the inverse's transpose would, and survives a scale of zero.
    const glm::mat3 cofactors(glm::cross(turn[1], turn[2]), glm::cross(turn[2], turn[0]), glm::cross(turn[0], turn[1]));
    // Mirroring makes the cofactors' normals point inward and reverses the winding, so both are
    // turned back below. A scale of (-1, 1, 1) leaves the normal (1, 0, 0) as it was, and the
    // negation makes it (-1, 0, 0).
    const bool mirrors = glm::determinant(turn) < 0;
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        Vertex vertex = part.vertices[i];
        vertex.position = Vector3(place * Vector4(vertex.position, 1));
        vertex.color = vertex.color * color;
        vertices.push_back(vertex);
        if (hasNormals) {
            const Vector3 normal = Math::Normalized(cofactors * part.normals[i]);
            normals.push_back(mirrors ? -normal : normal);
        }
    }
    for (std::size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
        triangles.push_back(first + part.triangles[i]);
        triangles.push_back(first + part.triangles[mirrors ? i + 2 : i + 1]);
        triangles.push_back(first + part.triangles[mirrors ? i + 1 : i + 2]);
    }
    return *this;
}

BoundingBox MeshRenderer::LocalBounds() const {
    return BoundsOf(mesh, Matrix4(1));
}

BoundingBox MeshRenderer::WorldBounds() const {
    return BoundsOf(mesh, Object().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    ForEachPaint(nullptr, Color::White(), [&](const Paint& paint) {
        // Without materials the paint carries a null one, which takes the unlit branch.
        if (paint.material && paint.material->lit) {
            list.AddLitTriangles(mesh.vertices, mesh.normals, mesh.triangles, Object().LocalToWorld(), paint);
        } else {
            list.AddTriangles(mesh.vertices, mesh.triangles, Object().LocalToWorld(), paint);
        }
    });
}

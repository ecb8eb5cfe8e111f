/*
 * Turns boxes, ramps, raw triangles and the solid colliders below an object into one list of
 * world-space triangles for the mesh to be baked from. Added shapes are kept as indexed triangles
 * in the object's own space and go to world space only when `AppendWorldTriangles` is called, so
 * they follow the transform as it is at that moment. Winding matters throughout, since a bake
 * takes only faces that look up for ground. Enabling and disabling enter the source in the world's
 * list and take it out again.
 */
#include "platform/navigation/NavMeshSource.hpp"

#include "platform/core/Services.hpp"
#include "platform/navigation/NavigationWorld.hpp"
#include "platform/physics/Collider.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Must stay even: `AppendCapsule` cuts the ball at ring `kSphereRings / 2`, which is the equator
// only then.
constexpr int kSphereRings = 6;
constexpr int kSphereSegments = 12;

/// The eight corners of a box, x changing fastest, then y, then z.
std::array<Vector3, 8> BoxCorners(Vector3 center, Vector3 size) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose the sides: corner 5 is 1 + 4, so it lies at +x, -y, +z. The faces
        // listed further down rely on this numbering.
        const Vector3 side((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[i] = center + side * size;
    }
    return corners;
}

// Writes three corners with no indices. Swapping the last two turns the face over, which undoes
// what a mirroring transform has done to it.
void AppendTriangle(std::vector<Vector3>& corners, Vector3 a, Vector3 b, Vector3 c, bool isMirrored) {
    corners.push_back(a);
    corners.push_back(isMirrored ? c : b);
    corners.push_back(isMirrored ? b : c);
}

/// A mirroring transform turns the winding of what it carries.
bool Mirrors(const SceneObject& object) {
    // Scaling by (-1, 1, 1) gives a negative determinant; two negated axes give a positive one,
    // being together only a half turn.
    return glm::determinant(Matrix4(object.LocalToWorld())) < 0;
}

void AppendBox(std::vector<Vector3>& out, const SceneObject& object, Vector3 center, Vector3 size) {
    const std::array<Vector3, 8> local = BoxCorners(center, size);
    std::array<Vector3, 8> world;
    for (int i = 0; i < 8; ++i) {
        world[i] = object.TransformPoint(local[i]);
    }
    // Each face by its corners, counter-clockwise as seen from outside in a right-handed reading of the axes.
    constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}};
    const bool isMirrored = Mirrors(object);
    for (const auto& face : kFaces) {
        AppendTriangle(out, world[face[0]], world[face[1]], world[face[2]], isMirrored);
        AppendTriangle(out, world[face[0]], world[face[2]], world[face[3]], isMirrored);
    }
}

/// A point of a ball of radius 1, by its ring from the top down and its segment eastwards.
Vector3 BallPoint(int ring, int segment) {
    // Ring 0 is the top pole, 3 the equator and 6 the bottom pole. Segment 12 comes round to
    // segment 0, so `AppendRings` can ask for `segment + 1` without wrapping it.
    const float polar = Math::kPi * static_cast<float>(ring) / kSphereRings;
    const float around = 2 * Math::kPi * static_cast<float>(segment) / kSphereSegments;
    return {std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
}

/// Joins `rings` + 1 rings of `point(ring, segment)`, from the top down, into a closed surface.
template <class Point>
void AppendRings(std::vector<Vector3>& out, int rings, const Point& point) {
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < kSphereSegments; ++segment) {
            const Vector3 a = point(ring, segment);
            const Vector3 b = point(ring, segment + 1);
            const Vector3 c = point(ring + 1, segment + 1);
            const Vector3 d = point(ring + 1, segment);
            // From the top down and eastwards, (b - a) x (d - a) points out.
            AppendTriangle(out, a, b, d, false);
            AppendTriangle(out, b, c, d, false);
        }
    }
}

// Has no mirroring to undo: the points are made in world space from a centre and a radius, and
// never go through the object's transform.
void AppendSphere(std::vector<Vector3>& out, const SphereCollider& sphere) {
    const Vector3 center = sphere.WorldCenter();
    const float radius = sphere.WorldRadius();
    AppendRings(out, kSphereRings, [&](int ring, int segment) { return center + radius * BallPoint(ring, segment); });
}

/// A ball cut at its equator, its halves drawn apart along the object's up axis and the equator taken twice.
void AppendCapsule(std::vector<Vector3>& out, const CapsuleCollider& capsule) {
    const Vector3 center = capsule.WorldCenter();
    const Quaternion turn = capsule.Object().Rotation();
    const float radius = capsule.WorldRadius();
    // From the middle to the centre of either end.
    const float reach = capsule.WorldHeight() / 2 - radius;
    // Eight rings of points for the ball's seven: 0 to 3 are its upper half, and 4 to 7 take its
    // rings 3 to 6 for the lower. Rings 3 and 4 are thus both the equator, and the band between
    // them is the straight side. With a height of 2 and a radius of 0.5 they lie 0.5 above and
    // below the centre.
    AppendRings(out, kSphereRings + 1, [&](int ring, int segment) {
        const bool isUpper = ring <= kSphereRings / 2;
        const Vector3 local =
            radius * BallPoint(isUpper ? ring : ring - 1, segment) + Vector3(0, isUpper ? reach : -reach, 0);
        return center + turn * local;
    });
}

/// A mesh collider's corners are in its object's own space.
void AppendMesh(std::vector<Vector3>& out, const MeshCollider& mesh) {
    const SceneObject& object = mesh.Object();
    const bool isMirrored = Mirrors(object);
    const auto corner = [&](int triangle, int n) {
        return object.TransformPoint(mesh.vertices.at(mesh.triangles.at(3 * triangle + n)));
    };
    for (int i = 0; i < mesh.TriangleCount(); ++i) {
        AppendTriangle(out, corner(i, 0), corner(i, 1), corner(i, 2), isMirrored);
    }
}

}  // namespace

// Needs at least three corners, in order round a flat convex face, the first three not in one
// line: their cross product decides the winding, and the triangles fan out from the first. For the
// top of a unit box, corners 2, 3, 7, 6 give a normal of (0, -1, 0) against an outward (0, 1, 0),
// so the fan is written as 0, 2, 1 and 0, 3, 2.
void NavMeshSource::AddFace(std::span<const Vector3> corners, Vector3 outward) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    const Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const bool isReversed = glm::dot(normal, outward) < 0;
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        triangles_.push_back(first);
        triangles_.push_back(first + (isReversed ? i + 1 : i));
        triangles_.push_back(first + (isReversed ? i : i + 1));
    }
}

// The corners may go round a face either way, as `AddFace` rights them. Faces share no vertices,
// so a box adds 24 of them and 12 triangles.
void NavMeshSource::AddBox(Vector3 center, Vector3 size) {
    const std::array<Vector3, 8> c = BoxCorners(center, size);
    AddFace(std::array{c[0], c[1], c[3], c[2]}, {0, 0, -1});
    AddFace(std::array{c[4], c[5], c[7], c[6]}, {0, 0, 1});
    AddFace(std::array{c[0], c[2], c[6], c[4]}, {-1, 0, 0});
    AddFace(std::array{c[1], c[3], c[7], c[5]}, {1, 0, 0});
    AddFace(std::array{c[0], c[1], c[5], c[4]}, {0, -1, 0});
    AddFace(std::array{c[2], c[3], c[7], c[6]}, {0, 1, 0});
}

void NavMeshSource::AddRamp(Vector3 center, Vector3 size) {
    const std::array<Vector3, 8> c = BoxCorners(center, size);
    // The low edge is the bottom of the -z face; the high edge the top of the +z face.
    const Vector3 slopeNormal = glm::normalize(Vector3(0, size.z, -size.y));
    // A size of (3, 1.5, 6) gives a normal along (0, 6, -1.5), square to the rise of (0, 1.5, 6),
    // and a slope of about 14 degrees. There is no -z face, since the wedge has no height at that
    // end.
    AddFace(std::array{c[0], c[1], c[7], c[6]}, slopeNormal);
    AddFace(std::array{c[4], c[5], c[7], c[6]}, {0, 0, 1});
    AddFace(std::array{c[0], c[1], c[5], c[4]}, {0, -1, 0});
    AddFace(std::array{c[0], c[4], c[6]}, {-1, 0, 0});
    AddFace(std::array{c[1], c[5], c[7]}, {1, 0, 0});
}

void NavMeshSource::AddTriangles(std::span<const Vector3> vertices, std::span<const int> triangles) {
    const bool isWhole = triangles.size() % 3 == 0;
    if (!isWhole || std::ranges::any_of(triangles, [&](int index) {
            return index < 0 || static_cast<std::size_t>(index) >= vertices.size();
        })) {
        throw std::out_of_range(
            fmt::format("Triangles of {} indices into {} corners", triangles.size(), vertices.size()));
    }
    // Indices move up by what is already there: after one box, index 2 is stored as 26.
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const int index : triangles) {
        triangles_.push_back(first + index);
    }
}

void NavMeshSource::ClearShapes() {
    vertices_.clear();
    triangles_.clear();
}

void NavMeshSource::AppendWorldTriangles(std::vector<Vector3>& corners) const {
    const SceneObject& object = Object();
    const bool isMirrored = Mirrors(object);
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        AppendTriangle(corners, object.TransformPoint(vertices_[triangles_[i]]),
                       object.TransformPoint(vertices_[triangles_[i + 1]]),
                       object.TransformPoint(vertices_[triangles_[i + 2]]), isMirrored);
    }
    if (!useColliders) {
        return;
    }
    for (const Collider* collider : object.FindAllInChildren<Collider>()) {
        if (collider->isTrigger || !collider->IsActiveAndEnabled()) {
            continue;
        }
        // Boxes and meshes go through the object's transform corner by corner, while balls and
        // capsules come with world measures. A collider of another kind adds nothing.
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            AppendBox(corners, box->Object(), box->center, box->size);
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
            AppendSphere(corners, *sphere);
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
            AppendCapsule(corners, *capsule);
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
            AppendMesh(corners, *mesh);
        }
    }
}

void NavMeshSource::HandleEnabled() {
    NavigationWorld& world = Services::Get<NavigationWorld>();
    world.sources.push_back(this);
    world.NoteSourcesChanged();
}

void NavMeshSource::HandleDisabled() {
    NavigationWorld& world = Services::Get<NavigationWorld>();
    // The list holds bare pointers that a bake calls through, so a source has to leave it before
    // it is destroyed.
    std::erase(world.sources, this);
    world.NoteSourcesChanged();
}

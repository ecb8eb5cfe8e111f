#include "platform/render/RibbonRenderer.hpp"

#include "platform/render/Texture.hpp"

namespace {

// At a sharp bend the band widens to keep its edges parallel, but by no more than this.
constexpr float kLongestMitre = 2;

/// From the band's middle to its left edge at a point, for a width of 2.
Vector3 Sideways(std::span<const Vector3> points, std::size_t index) {
    const Vector2 in = Math::Normalized(Vector2(points[index] - points[index > 0 ? index - 1 : index]));
    const Vector2 out = Math::Normalized(Vector2(points[std::min(index + 1, points.size() - 1)] - points[index]));
    const Vector2 along = Math::Normalized(in + out);
    const float straightness = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
    return Vector3(-along.y, along.x, 0) / straightness;
}

/// The same for a viewer who sees in perspective from `eye`: across the band and across the line of sight.
Vector3 SidewaysFacing(std::span<const Vector3> points, std::size_t index, Vector3 eye, Vector3 viewRight) {
    const Vector3 in = Math::Normalized(points[index] - points[index > 0 ? index - 1 : index]);
    const Vector3 out = Math::Normalized(points[std::min(index + 1, points.size() - 1)] - points[index]);
    const Vector3 along = Math::Normalized(in + out);
    const Vector3 toEye = Math::Normalized(eye - points[index]);
    // Seen end-on, a band has no side of its own: it lies across the view.
    Vector3 side = Math::Normalized(glm::cross(along, toEye));
    if (side == Vector3(0)) {
        side = viewRight;
    }
    const float straightness = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
    return side / straightness;
}

float LengthOf(std::span<const Vector3> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    return length;
}

}  // namespace

void RibbonRenderer::DrawRibbon(DrawList& list, std::span<const Vector3> worldPoints) const {
    const float length = LengthOf(worldPoints);
    if (length <= 0) {
        return;
    }
    const Rectangle uv = sprite ? sprite->UvRect() : Rectangle{{0, 0}, {1, 1}};
    std::vector<Vertex>& quads = ScratchVertices();
    Vertex lastLeft;
    Vertex lastRight;
    float travelled = 0;
    const DrawList::Viewer& viewer = list.CurrentViewer();
    for (std::size_t i = 0; i < worldPoints.size(); ++i) {
        travelled += i > 0 ? glm::distance(worldPoints[i - 1], worldPoints[i]) : 0;
        const float along = travelled / length;
        const Vector3 across = viewer.isPerspective ? SidewaysFacing(worldPoints, i, viewer.position, viewer.Right())
                                                    : Sideways(worldPoints, i);
        const Vector3 sideways = across * (Math::Lerp(startWidth, endWidth, along) / 2);
        const Color color = Math::Lerp(startColor, endColor, along);
        const Vertex left{worldPoints[i] + sideways, uv.min + uv.size * Vector2(along, 0), color, {along, 0}};
        const Vertex right{worldPoints[i] - sideways, uv.min + uv.size * Vector2(along, 1), color, {along, 1}};
        if (i > 0) {
            quads.insert(quads.end(), {lastRight, lastLeft, left, right});
        }
        lastLeft = left;
        lastRight = right;
    }
    ForEachPaint(sprite ? sprite->texture.Get() : nullptr, Color::White(),
                 [&](const Paint& paint) { list.AddQuads(quads, Matrix4(1), paint); });
}

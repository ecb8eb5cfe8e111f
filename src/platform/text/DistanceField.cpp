/*
 * Turns the edges of closed contours into a grid of bytes that tell each pixel's distance from the
 * shape. Of sizes the grid, converts the edges to its pixel space and adds them one by one to a
 * Survey, which keeps the nearest squared distance and the changes of the winding number for each
 * pixel. Only after the last edge are the two joined into signed distances and scaled to bytes.
 */
#include "platform/text/DistanceField.hpp"

namespace {

using Edge = DistanceField::Edge;

/// The measurements of a field's pixels, in a space where the centre of pixel (x, y) is the point (x, y).
class Survey {
public:
    // Distances start at the cap of `reach`, so a pixel that no edge comes near needs no visit and
    // still ends up fully inside or outside.
    Survey(int width, int height, float reach)
        : width_(width),
          height_(height),
          reach_(reach),
          squaredDistances_(width * height, reach * reach),
          windingChanges_(width * height) {}

    void Add(const Edge& edge) {
        MeasureAround(edge);
        CountCrossings(edge);
    }

    /// Calls `visit` with each pixel's distance, positive inside the shape.
    template <class Visit>
    void ForEachPixel(Visit visit) const {
        int winding = 0;  // Closed contours bring it back to zero by the end of each row.
        for (std::size_t i = 0; i < squaredDistances_.size(); ++i) {
            winding += windingChanges_[i];
            visit(std::sqrt(squaredDistances_[i]) * (winding != 0 ? 1.0f : -1.0f));
        }
    }

private:
    void MeasureAround(const Edge& edge) {
        // Pixels further than `reach` from the edge's box could not fall below the cap, so they
        // are skipped.
        const Vector2Int first(glm::max(glm::min(edge.from, edge.to) - reach_, Vector2(0)));
        const Vector2Int last(glm::min(glm::max(edge.from, edge.to) + reach_, Vector2(width_ - 1, height_ - 1)));
        const Vector2 along = edge.to - edge.from;
        // The lower bound keeps an edge of no length from dividing by zero: its share becomes 0
        // and the distance is that to its start.
        const Vector2 projector = along / std::max(glm::dot(along, along), 1e-6f);
        for (int y = first.y; y <= last.y; ++y) {
            float* row = &squaredDistances_[y * width_];
            for (int x = first.x; x <= last.x; ++x) {
                const float dx = static_cast<float>(x) - edge.from.x;
                const float dy = static_cast<float>(y) - edge.from.y;
                const float share = Math::Clamp(dx * projector.x + dy * projector.y, 0, 1);
                const float offX = dx - along.x * share;
                const float offY = dy - along.y * share;
                row[x] = std::min(row[x], offX * offX + offY * offY);
            }
        }
    }

    // Counts the rows whose centres lie from the lower y up to, but not including, the higher one.
    // Edges from y 1 to 3 and from 3 to 5 thus take rows 1, 2 and 3, 4, so a shared corner counts
    // once and a level edge not at all.
    void CountCrossings(const Edge& edge) {
        const int direction = edge.to.y > edge.from.y ? 1 : -1;
        const int end = Math::CeilToInt(std::max(edge.from.y, edge.to.y));
        for (int y = Math::CeilToInt(std::min(edge.from.y, edge.to.y)); y < end; ++y) {
            const float share = Math::InverseLerp(edge.from.y, edge.to.y, static_cast<float>(y));
            // The change goes to the first pixel centre at or right of the crossing: one at x 2.3
            // is stored in column 3.
            windingChanges_[y * width_ + Math::CeilToInt(Math::Lerp(edge.from.x, edge.to.x, share))] += direction;
        }
    }

    int width_;
    int height_;
    float reach_;
    std::vector<float> squaredDistances_;
    std::vector<int> windingChanges_;
};

}  // namespace

DistanceField DistanceField::Of(std::span<const Edge> edges, int spread, float growth) {
    if (edges.empty()) {
        return {};
    }
    // The ends alone are enough for the bounds, because in a closed contour each start is also
    // another edge's end.
    Vector2 min = edges.front().from;
    Vector2 max = min;
    for (const Edge& edge : edges) {
        min = glm::min(min, edge.to);
        max = glm::max(max, edge.to);
    }
    const float reach = static_cast<float>(spread) + growth;
    DistanceField field{.left = Math::FloorToInt(min.x - reach), .top = Math::CeilToInt(max.y + reach)};
    field.width = Math::CeilToInt(max.x + reach) - field.left;
    field.height = field.top - Math::FloorToInt(min.y - reach);

    Survey survey(field.width, field.height, reach);
    const Vector2 firstCentre = Vector2(field.left, field.top) + Vector2(0.5f, -0.5f);
    // Flipping y turns every contour round, which does no harm since only a winding of zero or not
    // zero matters.
    const auto toPixels = [&](Vector2 point) { return (point - firstCentre) * Vector2(1, -1); };
    for (const Edge& edge : edges) {
        survey.Add({toPixels(edge.from), toPixels(edge.to)});
    }
    field.pixels.reserve(field.width * field.height);
    survey.ForEachPixel([&](float distance) {
        // With a spread of 8 and a growth of 1, distance -1 gives 0.5 and byte 128, distance 3
        // gives 0.75 and byte 191, and the cap of -9 gives 0.
        const float value = 0.5f + (distance + growth) / static_cast<float>(2 * spread);
        field.pixels.push_back(static_cast<std::uint8_t>(std::lround(Math::Clamp01(value) * 255)));
    });
    return field;
}

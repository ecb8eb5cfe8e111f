#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/render/Sorting.hpp"
#include "platform/render/Sprite.hpp"

#include <optional>

/// An invisible shape that cuts the drawables which ask for it through their `maskInteraction`. Masks that reach the
/// same drawable add up. A mask below a sorting group reaches only that group's members, and for those it takes the
/// place of all masks further out.
class SpriteMask : public Component {
public:
    /// The places that a mask reaches, both ends included. The members of a group inside it count as their group.
    struct Range {
        SortingKey back;
        SortingKey front;
    };

    Ref<Sprite> sprite;        ///< With none, the shape is the unit square around the origin.
    float alphaCutoff = 0.5f;  ///< Fainter pixels are not part of the shape.
    std::optional<Range> range;

    /// Limits it to these orders of the default layer.
    void SetOrderRange(int back, int front) { range = Range{{.order = back}, {.order = front}}; }
    bool Reaches(const SortingKey& key) const { return !range || (range->back <= key && key <= range->front); }

    void DrawShape(DrawList& list) const;

    void HandleEnabled() override { seat_.Take(); }
    void HandleDisabled() override { seat_.Leave(); }

private:
    Roster<SpriteMask>::Seat seat_{*this};
};

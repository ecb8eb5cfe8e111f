#pragma once

#include "match3/engine/content/GridContent.hpp"
#include "platform/core/AnimationCurve.hpp"

/// Floor layers on their way from a broken obstacle to the cells around it. In flight they belong to no cell.
class FloorSpill {
public:
    using LayerFactory = std::function<GridUnderlay&(Vector3 position, SceneObject& parent)>;

    FloorSpill(Grid& grid, Vector3 center, float duration, AnimationCurve curve);

    /// Makes a layer for the cell, whose present one vanishes uncounted. Nothing is spilled where there is no cell, nor
    /// under the obstacles that never leave.
    void Add(Match3::GridCell* cell, const LayerFactory& create);

    /// Ends when the layers are laid, or as soon as their board has gone.
    Routine Fly() const;

private:
    struct Drop {
        Ref<GridUnderlay> layer;
        Ref<Match3::GridCell> cell;
    };

    void Lay() const;

    Ref<Grid> grid_;
    Vector3 center_;
    float duration_;
    AnimationCurve curve_;
    std::vector<Drop> drops_;
};

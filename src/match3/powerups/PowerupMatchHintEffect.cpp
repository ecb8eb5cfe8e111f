/*
 * Draws the border of a hinted group of cells from pooled particle edges. It first corrects the
 * group for the swap, then places an edge wherever a cell has no neighbour in the group. Disabling
 * the object stops the edges.
 */
#include "match3/powerups/PowerupMatchHintEffect.hpp"

#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "platform/core/Lists.hpp"
#include "platform/particles/ParticleSystem.hpp"

PowerupMatchHintEffect& PowerupMatchHintEffect::Create(const Gameplay::PossibleSwap& swap,
                                                       const Match3::CellList& cellsToHighlight) {
    auto& effect = Get<PowerupMatchHintEffect>();
    effect.Play(swap, cellsToHighlight);
    return effect;
}

void PowerupMatchHintEffect::Play(const Gameplay::PossibleSwap& swap, Match3::CellList cells) {
    // The piece that would move is exchanged for the cell that it would move into.
    if (Lists::Remove(cells, swap.cellA)) {
        cells.push_back(swap.cellB);
    } else {
        Lists::Remove(cells, swap.cellB);
        cells.push_back(swap.cellA);
    }

    using enum QuadDirectionEnum;
    for (const Ref<Match3::GridCell>& cell : cells) {
        for (const QuadDirectionEnum side : {Up, Right, Down, Left}) {
            // Sides shared by two cells of the group are skipped: four in a row have 16 sides, 6
            // of them shared, so 10 edges are drawn.
            if (!Lists::Contains(cells, cell->GetCellAt(Grid::Step(side)))) {
                Outline(*cell, side);
            }
        }
    }
}

void PowerupMatchHintEffect::Outline(const Match3::GridCell& cell, QuadDirectionEnum side) {
    const Grid& grid = cell.Grid();
    const bool isLevel = Grid::Step(side).x == 0;
    // Up and down edges lie half a cell's height from the middle, left and right ones half its
    // width.
    const float toEdge = (isLevel ? grid.CellSize().y : grid.CellSize().x) / 2;
    const Vector3 position = cell.Position() + Math::Normalized(grid.Towards(side)) * toEdge;
    outlineParticles.emplace_back(
        outlineParticleTemplate->Create(position, isLevel ? horizontalRotation : verticalRotation));
}

void PowerupMatchHintEffect::HandleDisabled() {
    PooledComponent::HandleDisabled();
    // The list is emptied along the way, so that the next use of this pooled instance starts
    // without old edges.
    for (const Ref<PooledParticleSystem>& edge : std::exchange(outlineParticles, {})) {
        if (edge) {
            edge->MyParticleSystem().Stop();
        }
    }
}

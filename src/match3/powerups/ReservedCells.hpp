#pragma once

#include "match3/engine/grid/GridCell.hpp"

/// The cells that one attack has reserved with the `ApplyingPowerupManager`, each as often as it was added.
/// Whatever is still held when this goes is released, so an attack that is cut short leaves nothing behind.
class ReservedCells {
public:
    explicit ReservedCells(Referent& occupier) : occupier_(occupier) {}
    ReservedCells(const ReservedCells&) = delete;
    ReservedCells& operator=(const ReservedCells&) = delete;
    ~ReservedCells() { ReleaseAll(); }

    const Match3::CellList& Cells() const { return cells_; }
    bool Contains(const Match3::GridCell* cell) const;

    void Add(Match3::GridCell& cell);
    void Release(Match3::GridCell& cell);
    void ReleaseAll();
    /// Hands the cells to the persistent host, which releases them when the attacker may be long gone.
    void ReleaseAfter(float delay);

private:
    Ref<const Referent> occupier_;
    Match3::CellList cells_;
};

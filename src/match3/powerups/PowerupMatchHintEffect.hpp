#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "match3/engine/matching/Swap.hpp"

class PooledParticleSystem;

/// Outlines the pieces of a hinted swap that would make a powerup.
class PowerupMatchHintEffect final : public PooledComponent {
public:
    /// One edge of one cell.
    Ref<PooledParticleSystem> outlineParticleTemplate;
    Quaternion horizontalRotation;
    Quaternion verticalRotation = Math::RotationZ(90);

    /// Called on the template.
    PowerupMatchHintEffect& Create(const Gameplay::PossibleSwap& swap, const Match3::CellList& cellsToHighlight);
    void Play(const Gameplay::PossibleSwap& swap, Match3::CellList cells);
    void Clear() { Object().SetActive(false); }

    void HandleDisabled() override;

private:
    void Outline(const Match3::GridCell& cell, QuadDirectionEnum side);

    std::vector<Ref<PooledParticleSystem>> outlineParticles;
};

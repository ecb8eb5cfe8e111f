#pragma once

#include "match3/engine/content/Dot.hpp"
#include "match3/presentation/graphics/GridContentGraphicManager.hpp"

class DotGraphic final : public PlainContentGraphic<Dot> {};

/// Dresses a piece in its colour, and bursts it when it is cleared.
class DotGraphicManager final : public GridContentGraphicManager<Dot, DotGraphic> {
public:
    void HandleCreated() override;

private:
    bool SetOnAwake() const override { return false; }
    DotGraphic& GetCurrentGraphics() override;

    void Explode(Dot& dot, bool isMerge, IGridAttacker* attacker) const;
};

/*
 * Shows a cupboard through its doors, cups and a clip, and has a manager that takes the graphic
 * from the provider. The manager keeps the default timing, so it picks once, on creation.
 */
#pragma once

#include "match3/obstacles/Cupboard.hpp"
#include "match3/presentation/graphics/GridContentGraphicManager.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

class ClipPlayer;

class CupboardGraphic final : public ObstacleGraphic<Cupboard> {
public:
    // Shown together while the cupboard is closed, hidden together once it is open.
    ByCount::Objects doors;
    /// The last one breaks first.
    ByCount::Objects cups;
    Ref<ClipPlayer> anim;

private:
    void Apply_Internal(Cupboard& cupboard) override;
    void InitializeGraphics(const Cupboard& cupboard);
    void OnOpened(Cupboard& cupboard);
    void OnCupCountChanged(Cupboard& cupboard);
    void OnCleared(Cupboard& cupboard);
};

class CupboardGraphicManager final : public GridContentGraphicManager<Cupboard, CupboardGraphic> {
    CupboardGraphic& GetCurrentGraphics() override { return gridContentGraphicProvider->GetCupboardGraphic(); }
};

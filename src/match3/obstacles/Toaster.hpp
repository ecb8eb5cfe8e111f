#pragma once

#include "match3/obstacles/common/Obstacle.hpp"

class LevelTarget_Toaster;
class ToasterGraphic;

/// Pops a toast at every hit, until the level has all the toast it asks for. It is never cleared.
class Toaster final : public Obstacle, public IGridAttackable {
public:
    Ref<LevelTarget_Toaster> target;

    /// With the world position that the toast sets off from.
    static inline StaticEvent<Toaster&, Vector3> SpawnedToast;

    LevelTarget_Toaster& Target() const;

    ItemTypeEnum Type() const override { return ItemTypeEnum::Toaster; }
    int IdealAttackerCount() const override;
    Toaster& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) override { TrySpawnToast(); }

private:
    void OnMatching(const Gameplay::Match& match) override;
    void TrySpawnToast();

    Ref<ToasterGraphic> graphic;
};

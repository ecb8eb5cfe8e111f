#pragma once

#include "match3/powerups/PowerupItem.hpp"
#include "match3/powerups/flying/FlyingClearerHelper.hpp"

class FlyingClearerTarget;
class PooledParticleSystem;

/// The pinwheel, made from a square. It blasts its neighbours, then flies to a cell that is worth hitting.
class FlyingClearer final : public PowerupItem {
public:
    using Properties = FlightProperties;
    /// May reshape the path. The clearer waits for it before taking off.
    using FlightDataModifier = std::function<Routine(FlyingClearerHelper::FlightData&)>;

    /// The flight begins.
    static inline StaticEvent<FlyingClearer&> Applying;

    Properties properties;
    /// For the combos that carry another powerup.
    Properties comboProperties;
    /// From reserving the neighbours to hitting them, and from then to releasing them.
    float explodeAdjacentDelay = 0.1f;
    float unoccupyAdjacentDelay = 0.15f;
    Ref<PooledParticleSystem> explodeAdjacentParticleTemplate;
    /// Shown where it lands.
    Ref<PooledParticleSystem> applyParticleTemplate;

    ItemTypeEnum Type() const override { return ItemTypeEnum::FlyingClearer; }

    FlyingClearer& Create(const ItemData& data, Vector3 position, Quaternion rotation, SceneObject& parent) override;

    using PowerupItem::Apply;
    void Apply(FlightDataModifier modifier);

private:
    using Target = std::shared_ptr<FlyingClearerTarget>;

    void Apply_Internal() override;
    Routine Flight(FlightDataModifier modifier);
    Routine FindTarget(Target& target);
    void Land(const Target& target);

    FlightDataModifier flightDataModifier;
};

#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Assets.hpp"

#include <string>
#include <vector>

namespace TamskAssets::Inventory {
class ScriptableInventory;
}

namespace Kit {

/// Turns the share of the longest paid time away that the player was gone, from 0 to 1, into an amount.
class OfflineRewardCalculator : public Asset {
public:
    virtual int GetCount(float ratio) const = 0;
};

/// The most, in proportion: half the time gives half the amount, rounded half to even.
class OfflineRewardCalculator_Linear : public OfflineRewardCalculator {
public:
    int maxCount = 0;

    int GetCount(float ratio) const override;
};

/// The most, in the share that a curve gives for the share of time.
class OfflineRewardCalculator_Curve : public OfflineRewardCalculator {
public:
    int maxCount = 0;
    AnimationCurve curve;

    int GetCount(float ratio) const override;
};

/// Reckons as the linear one does. Its level is always 0, so its extra amount per level never counts.
class OfflineRewardCalculator_Linear_Level : public OfflineRewardCalculator {
public:
    int maxCount = 0;
    int extraCountPerLevel = 0;

    int GetCount(float ratio) const override;
    int GetLevel() const { return 0; }
};

/// One thing that the player earns while away, in an amount that its calculator gives.
class OfflineReward : public Asset {
public:
    Ref<OfflineRewardCalculator> calculator;

    int GetCount(float ratio) const { return calculator->GetCount(ratio); }
    bool IsAvailable(float ratio) const { return GetCount(ratio) > 0; }
    void Apply(float ratio) { Apply_Internal(GetCount(ratio)); }

    virtual void Apply_Internal(int count) = 0;
    virtual Ref<Sprite> GetIcon() const = 0;
};

/// Items put into the inventory that an asset connects to the scene.
class OfflineReward_TamskInventory : public OfflineReward {
public:
    Ref<Sprite> icon;
    std::string itemName;
    Ref<TamskAssets::Inventory::ScriptableInventory> targetInventory;

    /// Counted as a failure, and nothing is added, while no inventory is connected.
    void Apply_Internal(int count) override;
    Ref<Sprite> GetIcon() const override { return icon; }
};

/// What the player earns while away, and for how long: nothing below `minDuration`, and no more after `maxDuration`.
class OfflineRewardData : public Asset {
public:
    std::vector<Ref<OfflineReward>> rewards;
    /// In minutes.
    int minDuration = 15;
    /// In minutes.
    int maxDuration = 120;
};

}  // namespace Kit

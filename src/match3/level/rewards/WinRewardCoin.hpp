#pragma once

#include "platform/scene/Assets.hpp"
#include "services/rewards/IRewardItem.hpp"

class AddResourceHelper;
class Match3Runner;

namespace DrelkAssets::Audio {
class ScriptableAudio;
}

/// The coins for winning the level that is being played, by its difficulty.
class WinRewardCoin final : public Asset, public IRewardItem {
public:
    Ref<Sprite> icon;
    int valueNormal = 0;
    int valueHard = 0;
    int valueSuperHard = 0;
    /// Optional.
    Ref<DrelkAssets::Audio::ScriptableAudio> applyAudio;
    Ref<AddResourceHelper> addResourceHelper;

    /// Null, and the value 0, in a scene without a board.
    Match3Runner* Runner() const;
    int Value() const;

    Ref<Sprite> GetIcon(IconType) const override { return icon; }
    std::string Label() const override;
    void ApplyImmediate(Vector3 position) override;
    Routine Apply(Vector3 position) override;

private:
    mutable Ref<Match3Runner> _runner;
};

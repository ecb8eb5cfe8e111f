/*
 * Ties a kind and an amount of resource to the icon, label and two ways of granting that a reward
 * item needs.
 */
#pragma once

#include "platform/scene/Assets.hpp"
#include "services/rewards/IRewardItem.hpp"
#include "services/wallet/ShopEnum.hpp"

class AddResourceHelper;
class SpriteHolderScriptable;
namespace DrelkAssets::Audio {
class ScriptableAudio;
}

/// A reward of an amount of one resource.
class ResourceReward : public Asset, public IRewardItem {
public:
    ShopEnum resource = ShopEnum::Gem;
    // Both the amount granted and the number that Label shows.
    int value = 0;
    Ref<SpriteHolderScriptable> spriteHolder;
    /// The overrides and the sound are optional.
    Ref<Sprite> overrideSmallIcon;
    Ref<Sprite> overrideLargeIcon;
    Ref<DrelkAssets::Audio::ScriptableAudio> applyAudio;
    // Both ways of applying go through it, so unlike the overrides it must be set.
    Ref<AddResourceHelper> addResourceHelper;

    ShopEnum Resource() const { return resource; }

    Ref<Sprite> GetIcon(IconType iconType) const override;
    std::string Label() const override { return std::to_string(value); }
    // Ignores the position and plays no sound.
    void ApplyImmediate(Vector3 position) override;
    Routine Apply(Vector3 position) override;
};

/*
 * Grants its amount through the shared helper, at once or with an animation, and chooses the icon
 * to show for it.
 */
#include "services/rewards/ResourceReward.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "services/rewards/AddResourceHelper.hpp"
#include "services/wallet/SpriteHolderScriptable.hpp"

Ref<Sprite> ResourceReward::GetIcon(IconType iconType) const {
    const Ref<Sprite>& chosen = iconType == IconType::Small ? overrideSmallIcon : overrideLargeIcon;
    // Without an override the icon comes from the sprite holder, so spriteHolder must be set.
    return chosen ? chosen : spriteHolder->GetSprite(resource);
}

void ResourceReward::ApplyImmediate(Vector3 /*position*/) {
    addResourceHelper->Add(resource, value);
}

Routine ResourceReward::Apply(Vector3 position) {
    if (applyAudio) {
        applyAudio->Play_Flat();
    }
    co_await addResourceHelper->AddWithAnimation(resource, value, position);
}

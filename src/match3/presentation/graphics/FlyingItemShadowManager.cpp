/*
 * Takes a shadow from a pool and places it anew each late frame, according to how far the object
 * has grown. A shadow starts either through Follow, while a powerup applies, or by a direct call
 * to Activate. At most one is held at a time, and DropShadow switches it off.
 */
#include "match3/presentation/graphics/FlyingItemShadowManager.hpp"

#include "platform/render/SpriteRenderer.hpp"

void FlyingItemShadowManager::HandleCreated() {
    // Growth is measured from this size, so the object must be at its resting scale when created.
    graphicStartSize = Object().WorldScale();
    shadowDirection = Math::Normalized(shadowDirection);
    // Skipping the base call leaves the object unsubscribed, so it then needs no graphic beside
    // it.
    if (createOnApply) {
        GridContentGraphicFollower::HandleCreated();
    }
}

void FlyingItemShadowManager::Follow(PowerupItem& powerup) {
    // The event tells of changes only, so a powerup that is already applying is caught here.
    Activate(powerup.IsApplying());
    powerup.IsApplyingChanged.Add(*this, [this](bool isApplying) { Activate(isApplying); });
}

void FlyingItemShadowManager::Unfollow(PowerupItem& powerup) {
    powerup.IsApplyingChanged.RemoveAll(*this);
}

void FlyingItemShadowManager::Activate(bool active) {
    if (!active) {
        DropShadow();
    } else if (!currentShadow) {
        currentShadow = shadowTemplate->Get<PooledComponent>();
        // Places the shadow at once rather than leaving it in its old pose until the next late
        // frame. The call is virtual, so FlyingItemShadowManager_Update sets the sprite too.
        HandleLateFrame();
    }
}

void FlyingItemShadowManager::Activate(const Ref<Sprite>& icon) {
    Activate(true);
    if (SpriteRenderer* renderer = ShadowRenderer()) {
        renderer->sprite = icon;
        renderer->size = {1, 1};
    }
}

void FlyingItemShadowManager::HandleLateFrame() {
    if (!currentShadow) {
        return;
    }
    // Growing from 1 to 1.5 gives 0.5: a sizeIncreaseRatio of 0.4 then scales the shadow by 1.2,
    // and a distanceIncreaseRatio of 2 moves it 1 unit. Only x is read, and a zero starting width
    // counts as no growth.
    const float growth = graphicStartSize.x != 0 ? Object().WorldScale().x / graphicStartSize.x - 1 : 0;
    SceneObject& shadow = currentShadow->Object();
    shadow.SetLocalScale(shadowTemplate->Object().LocalScale() * (1 + growth * sizeIncreaseRatio));
    shadow.SetPosition(Object().Position() + shadowDirection * growth * distanceIncreaseRatio);
    if (followRotation) {
        shadow.SetRotation(Object().Rotation());
    }
}

SpriteRenderer* FlyingItemShadowManager::ShadowRenderer() const {
    return currentShadow ? currentShadow->Object().Find<SpriteRenderer>() : nullptr;
}

void FlyingItemShadowManager::DropShadow() {
    // Empties the member first, so a repeated call finds nothing to drop.
    if (const Ref<PooledComponent> shadow = std::exchange(currentShadow, nullptr)) {
        shadow->Object().SetActive(false);
    }
}

void FlyingItemShadowManager_Update::HandleCreated() {
    FlyingItemShadowManager::HandleCreated();
    targetRenderer = Object().Get<SpriteRenderer>();
}

void FlyingItemShadowManager_Update::HandleLateFrame() {
    FlyingItemShadowManager::HandleLateFrame();
    if (SpriteRenderer* renderer = ShadowRenderer()) {
        // Copied every late frame, since the object's own sprite may change in flight.
        renderer->sprite = targetRenderer->sprite;
    }
}

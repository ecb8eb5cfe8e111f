/*
 * Puts a powerup into its place on the page and covers it with a matching picture. Set attaches
 * the item and picks the picture; FadeSprite later lowers the picture's alpha while the item stays
 * where it is.
 */
#include "match3/engine/magic-book/MagicBookPowerupHolder.hpp"

#include "framework/routines/OverTime.hpp"
#include "match3/powerups/LineClearer.hpp"
#include "platform/render/SpriteRenderer.hpp"

void MagicBookPowerupHolder::Set(IPowerupItem& powerup) {
    SceneObject& item = powerup.Object();
    item.SetParent(Object());
    item.SetLocalPosition({});
    item.SetLocalRotation({});
    item.SetLocalScale(1);

    const auto entry = std::ranges::find(powerupSprites, powerup.Type(), &PowerupSprite::powerup);
    // A type without a picture is still placed, only with nothing covering it.
    spriteRenderer->SetEnabled(entry != powerupSprites.end());
    if (entry == powerupSprites.end()) {
        return;
    }
    spriteRenderer->sprite = entry->sprite;
    if (auto* line = dynamic_cast<LineClearer*>(&powerup); line && line->BiDirection() == BiDirectionEnum::Horizontal) {
        SceneObject& picture = spriteRenderer->Object();
        picture.SetLocalRotation(picture.LocalRotation() * Math::RotationZ(-90));
    }
}

Routine MagicBookPowerupHolder::FadeSprite(float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    co_await OverTime(spriteFadeDuration, [this](float progress) {
        // The curve gives how much has faded: 0 is opaque, 1 is invisible. Clamping keeps a curve
        // that overshoots from producing an alpha outside 0 to 1.
        spriteRenderer->color = Color::White().WithAlpha(1 - Math::Clamp01(spriteFadeCurve.Evaluate(progress)));
    });
}

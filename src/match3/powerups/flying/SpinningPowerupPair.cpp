/*
 * Builds an animated display of two powerups and takes it apart when it is disabled. Create turns
 * down other kinds of item before it asks for a pair. Create_Internal then turns the pair and
 * fills its two holders with display copies, which HandleDisabled gives up again. The copies count
 * as airborne while they are shown, and that state has to be undone before they leave the pair.
 */
#include "match3/powerups/flying/SpinningPowerupPair.hpp"

#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/PowerupItem.hpp"
#include "match3/presentation/graphics/FlyingItemShadowManager.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

void SetAirborne(PowerupItem& powerup, bool isAirborne) {
    powerup.SetOnTop(isAirborne);
    powerup.SetIsFakeApplying(isAirborne);
    // The shadow is optional.
    if (auto* shadow = powerup.Object().FindInChildren<FlyingItemShadowManager>()) {
        shadow->Activate(isAirborne);
    }
}

}  // namespace

SpinningPowerupPair* SpinningPowerupPair::Create(BiDirectionEnum biDirection, ItemTypeEnum firstType,
                                                 ItemTypeEnum secondType, BiDirectionEnum firstBiDirection,
                                                 BiDirectionEnum secondBiDirection) {
    if (!TypeEnumUtilities::IsPowerup(firstType) || !TypeEnumUtilities::IsPowerup(secondType)) {
        return nullptr;
    }
    SpinningPowerupPair& pair =
        Create_Internal(biDirection, {firstType, firstBiDirection}, {secondType, secondBiDirection});
    // A reused pair may still carry the scale of its last use.
    pair.Object().SetLocalScale(1);
    return &pair;
}

SpinningPowerupPair& SpinningPowerupPair_3D::Create_Internal(BiDirectionEnum biDirection, const ItemData& first,
                                                             const ItemData& second) {
    auto& pair = Get<SpinningPowerupPair_3D>();
    pair.SetBiDirection(biDirection);
    pair.firstPowerup = pair.CreateDisplayCopy(first, *pair.firstPowerupHolder);
    pair.secondPowerup = pair.CreateDisplayCopy(second, *pair.secondPowerupHolder);
    pair.anim->Play();
    return pair;
}

void SpinningPowerupPair_3D::SetBiDirection(BiDirectionEnum biDirection) {
    _biDirection = biDirection;
    const bool isVertical = biDirection == BiDirectionEnum::Vertical;
    biDirectionTransform->SetLocalRotation(Math::Euler(isVertical ? verticalEuler : horizontalEuler));
}

PowerupItem* SpinningPowerupPair_3D::CreateDisplayCopy(const ItemData& data, SceneObject& holder) {
    // A pooled pair outlives the boards of a help level.
    if (!match3Runner) {
        match3Runner = Scenes::Find<Match3Runner>();
    }
    IGridItem* item =
        match3Runner->GridContentProvider().TryCreateItem(data, holder.Position(), holder.Rotation(), holder);
    // The cast gives null for a failed creation as well as for an item of another kind. A pair can
    // therefore lack a powerup, which HandleDisabled allows for.
    auto* powerup = dynamic_cast<PowerupItem*>(item);
    if (powerup) {
        SetAirborne(*powerup, true);
    }
    return powerup;
}

void SpinningPowerupPair_3D::HandleDisabled() {
    PooledComponent::HandleDisabled();
    // The fields are emptied before the copies are handled, so a second call finds nothing to
    // undo.
    for (const Ref<PowerupItem>& powerup :
         {std::exchange(firstPowerup, nullptr), std::exchange(secondPowerup, nullptr)}) {
        if (powerup) {
            SetAirborne(*powerup, false);
            powerup->Object().SetActive(false);
            // Detached, so that the pair does not carry old copies in its holders into its next
            // use.
            powerup->Object().SetParent(nullptr);
        }
    }
}

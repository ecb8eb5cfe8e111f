/*
 * Picks a dot's graphic by its colour group and plays up to two pooled particle effects when the
 * dot is cleared, one for its colour and one common to all dots.
 */
#include "match3/presentation/graphics/DotGraphic.hpp"

#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/level/LevelTarget_Dot.hpp"
#include "match3/powerups/AreaClearer.hpp"
#include "match3/powerups/ColorClearer.hpp"
#include "match3/powerups/combos/PowerupCombo_ColorOther.hpp"
#include "match3/powerups/flying/FlyingClearer.hpp"

namespace {

// Also matches classes derived from a listed kind. A null attacker matches none.
template <class... Kinds>
bool IsAnyOf(const IGridAttacker* attacker) {
    return (dynamic_cast<const Kinds*>(attacker) || ...);
}

}  // namespace

void DotGraphicManager::HandleCreated() {
    GridContentGraphicManager::HandleCreated();
    // The graphic is looked up by colour group, so it has to be set again whenever the group is.
    gridContent->ColorGroupSet.Add(*this, &DotGraphicManager::SetGraphics);
    gridContent->Cleared.Add(*this, &DotGraphicManager::Explode);
}

DotGraphic& DotGraphicManager::GetCurrentGraphics() {
    return gridContentGraphicProvider->GetDotGraphic(gridContent->ColorGroup());
}

void DotGraphicManager::Explode(Dot& dot, bool isMerge, IGridAttacker* attacker) const {
    const bool becomesPowerup = isMerge || IsAnyOf<PowerupCombo_ColorOther>(attacker);
    const bool fliesToGoal = LevelTarget_Dot::IsColorGroupPendingTarget(dot.ColorGroup());
    // A dot that merges, or whose colour is still a pending target, shows neither effect.
    if (becomesPowerup || fliesToGoal) {
        return;
    }
    // Either template may be null, which skips that effect alone.
    if (PooledParticleSystem* burst = gridContentGraphicProvider->GetExplodeParticleTemplate(dot.ColorGroup())) {
        burst->Create_Rotation(Object());
    }
    // These cover the board with effects of their own.
    if (IsAnyOf<FlyingClearer, AreaClearer, ColorClearer>(attacker)) {
        return;
    }
    if (PooledParticleSystem* flash = gridContentGraphicProvider->GetCommonDotExplodeParticleTemplate()) {
        flash->Create_Rotation(Object());
    }
}

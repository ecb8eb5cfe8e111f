/*
 * Plays out an orb swapped with another powerup in two passes. The first walks the targets, puts a
 * copy of the other powerup in place of each piece and raises `TargetAdded`; the second attacks
 * the same cells in turn, which sets the copies off. A fake orb stands over the orb's cell during
 * the first pass and supplies its timing. Subclasses choose what is made through
 * `CreateOtherPowerup`.
 */
#include "match3/powerups/combos/PowerupCombo_ColorOther.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/ColorClearer.hpp"
#include "match3/presentation/powerups/PowerupApplyingFollowers.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/ScopeExit.hpp"

namespace {

/// The colour id of effects that stand for no one colour.
constexpr int kNoColor = -1;
/// The powerups go off this many times as fast as they were made.
constexpr float kFiringPace = 4;

// `ApplyColor` never calls `Apply` on the fake orb, so its look is switched by hand, and switched
// back before the object is put away.
void SetLooksApplying(ColorClearer& fake, bool isOn) {
    fake.SetOnTop(isOn);
    if (auto* animator = fake.Object().FindInChildren<PowerupItemGraphicApplyingAnimator>()) {
        animator->SetApplying(isOn);
    }
}

}  // namespace

Routine PowerupCombo_ColorOther::ApplyColor(Grid&) {
    ColorTargets targets(Runner(), ColorClearer::GetMostCommonColorGroup(Runner()), *this);
    targets.TryAddNewTargets();
    // The swapped powerup's own cell goes to the front, so it is struck first and fires first.
    targets.Prepend(OtherCell());

    const FxProvider& fx = FxManager::Provider();
    const Ref<ColorClearer> fake = ShowFakeColorClearer();
    const float interval = fake->Interval();
    // This has to be the first powerup made: `PowerupCombo_ColorLine` gives the original direction
    // to whichever comes first.
    OtherCell().SetItem(CreateOtherPowerup(OtherCell()));
    // It glows on where the orb was until the last of the powerups has gone off.
    const Ref<PooledParticleSystem> aura =
        ColorClearer::SpawnTintedAt(fx.colorColorActivationParticle, fake->Object(), kNoColor);
    // Runs however the routine ends, even if it is destroyed while waiting. The reference is
    // captured by value and tested, as the effect may be gone by then.
    const ScopeExit fade([aura] {
        if (aura) {
            aura->Object().SetActive(false);
        }
    });
    {
        // `Convert` passes a reference to this on to `Electrify` for each target. It has to live
        // until `StrikeAll` is done, and ends with this block, before the firing starts.
        Referent spell;
        const auto convert = [&](Ref<Match3::GridCell> cell) { return Convert(cell, spell, interval); };
        co_await targets.StrikeAll(convert, fake->Delay());
    }
    ColorClearer::SpawnTintedAt(fx.colorClearerApplyParticleTemplate, fake->Object(), kNoColor);
    SetLooksApplying(*fake, false);
    fake->Object().SetActive(false);

    for (const Ref<Match3::GridCell>& cell : targets.Cells()) {
        // An earlier blast may have emptied the cell, which then costs no wait. With an interval
        // of 0.2 seconds the shots are 0.05 seconds apart.
        if (cell->HasItem()) {
            co_await Seconds(interval / kFiringPace);
            cell->ReceiveAttack(*this);
        }
    }
}

ColorClearer& PowerupCombo_ColorOther::ShowFakeColorClearer() {
    auto& fake = dynamic_cast<ColorClearer&>(CreatePowerup({ItemTypeEnum::ColorClearer}, ColorCell()));
    SetLooksApplying(fake, true);
    if (const auto& sound = FxManager::Provider().colorClearerApply_sfx) {
        sound->Play_Flat_Once(fake.Object());
    }
    return fake;
}

Routine PowerupCombo_ColorOther::Convert(Ref<Match3::GridCell> cell, Ref<Referent> spell, float interval) {
    // `ApplyColor` has already filled this cell. It still gets its bolt, its event and its share
    // of the time.
    if (cell != &OtherCell()) {
        ReplaceItem(*cell);
    }
    ColorClearer::Electrify(ColorCell().Object(), *cell, kNoColor, spell);
    TargetAdded.Raise();
    co_await Seconds(interval);
}

void PowerupCombo_ColorOther::ReplaceItem(Match3::GridCell& cell) {
    PowerupItem& powerup = CreateOtherPowerup(cell);
    powerup.OnCreatedFromMatch();
    // `SetItem` returns the item that was pushed out, so the cell must be occupied. A dot is told
    // of the combo while its object is still active.
    IGridItem& replaced = *cell.SetItem(powerup);
    if (auto* dot = dynamic_cast<Dot*>(&replaced)) {
        dot->OnUsedByColorOtherCombo(*this);
    }
    replaced.GetSceneObject().SetActive(false);
}

PowerupItem& PowerupCombo_ColorOther::CreateOtherPowerup(const Match3::GridCell& cell) {
    return CreatePowerup({GetOtherPowerupType(), GetOtherPowerupBiDirection()}, cell);
}

PowerupItem& PowerupCombo_ColorLine::CreateOtherPowerup(const Match3::GridCell& cell) {
    // True for one call only, so the rocket in the swapped powerup's cell keeps its direction and
    // later ones get a random one. The qualified call skips this override, which would otherwise
    // call itself.
    if (std::exchange(useOriginalBiDirection, false)) {
        return PowerupCombo_ColorOther::CreateOtherPowerup(cell);
    }
    const BiDirectionEnum direction = Random::Value() < 0.5f ? BiDirectionEnum::Horizontal : BiDirectionEnum::Vertical;
    return CreatePowerup({ItemTypeEnum::LineClearer, direction}, cell);
}

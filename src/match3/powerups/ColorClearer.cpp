/*
 * Picks a colour, gathers the pieces of that colour, shoots at them one after another and clears
 * them together as a single match. Attack drives the sequence, while shared counters record how
 * many clearers are at work and which colours they have claimed. The claim has to be made before
 * the routine first pauses, so that another clearer can choose a different colour. The counting
 * and sorting of colours is static.
 */
#include "match3/powerups/ColorClearer.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/ApplyingPowerupManager.hpp"
#include "platform/core/ScopeExit.hpp"

using namespace Match3;

ColorClearer& ColorClearer::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return CreatePowerup<ColorClearer>(position, rotation, parent);
}

bool ColorClearer::CanApply() const {
    return std::ranges::any_of(Runner().Grid().Cells(), [](const auto& cell) { return cell->ItemAsDot() != nullptr; });
}

bool ColorClearer::CanSwapWithNonBlockItem(const IGridItem* item) const {
    return item && (TypeEnumUtilities::IsPowerup(item->Type()) || item->Type() == ItemTypeEnum::Dot);
}

void ColorClearer::SetIsApplying(bool isApplying) {
    // Only a real change moves the shared count, so repeated calls with the same value do not skew
    // it.
    const bool changes = isApplying != IsApplying();
    PowerupItem::SetIsApplying(isApplying);
    if (changes) {
        *applyingCount += isApplying ? 1 : -1;
    }
}

void ColorClearer::HandleDisabled() {
    PowerupItem::HandleDisabled();
    // Attack does not reset the flag itself; disabling does, also when the attack was cut short.
    SetIsApplying(false);
}

ColorClearer::ColorTable ColorClearer::GetColorIndexCounts(const Match3Runner& runner) {
    ColorTable counts{};
    for (const auto& cell : runner.Grid().Cells()) {
        const Dot* dot = cell->HasOverlay() ? nullptr : cell->ItemAsDot();
        // Covered cells and cells without a piece give -1 and are not counted, nor is a colour
        // without an index.
        if (const int index = dot ? ColorUtility::GetColorIndex(dot->ColorGroup()) : -1; index >= 0) {
            ++counts[index];
        }
    }
    return counts;
}

ColorClearer::ColorTable ColorClearer::GetColorIndexesByCount(const Match3Runner& runner) {
    const ColorTable counts = GetColorIndexCounts(runner);
    ColorTable indexes;
    std::iota(indexes.begin(), indexes.end(), 0);
    // The sort is stable, so equal counts keep the lower index first: counts of 3, 5, 5 give the
    // order 1, 2, 0.
    std::ranges::stable_sort(indexes, std::greater(), [&counts](int index) { return counts[index]; });
    return indexes;
}

ColorMask ColorClearer::GetMostCommonColorGroup(const Match3Runner& runner) {
    const ColorTable counts = GetColorIndexCounts(runner);
    const auto most = std::ranges::max_element(counts);
    // On a tie the lowest index wins. With no countable piece the maximum is 0 and the answer is
    // NONE.
    return *most > 0 ? ColorUtility::GetColor(static_cast<int>(most - counts.begin())) : ColorUtility::NONE;
}

ColorMask ColorClearer::GetTargetColorGroup(const Match3::GridCell& originGridCell) const {
    if (const Gameplay::Swap& swap = Runner().LastValidSwap(); swap.Involves(originGridCell)) {
        // The clearer may be on either side of the swap, so the partner is whatever stands in the
        // other cell. If that is no coloured piece, the choice falls through to the counts.
        const Dot* partner = (swap.cellA == &originGridCell ? swap.cellB : swap.cellA)->ItemAsDot();
        if (partner && partner->ColorGroup() >= 0) {
            return partner->ColorGroup();
        }
    }
    const ColorTable indexes = GetColorIndexesByCount(Runner());
    // Looking up a colour that was never claimed adds it to the map with a count of 0, which reads
    // as free.
    const auto isFree = [](int index) { return (*colorGroupUsageCount)[ColorUtility::GetColor(index)] == 0; };
    const auto free = std::ranges::find_if(indexes, isFree);
    // When every colour is claimed, the most common one is shared.
    return ColorUtility::GetColor(free != indexes.end() ? *free : indexes.front());
}

Routine ColorClearer::Attack(Ref<Match3::GridCell> origin) {
    const FxProvider& fx = FxManager::Provider();
    SetIsApplying(true);
    SetOnTop(true);
    if (fx.colorClearerApply_sfx) {
        fx.colorClearerApply_sfx->Play_Flat_Once(Object());
    }
    ApplyingPowerupManager::Add(*this);
    ReservedCells ownCell(*this);
    ownCell.Add(*origin);

    const ColorMask color = GetTargetColorGroup(*origin);
    ++(*colorGroupUsageCount)[color];
    // Gives the claim back even if the routine is destroyed before its end; otherwise the colour
    // would stay taken for later clearers.
    ScopeExit freeColor([color] { --(*colorGroupUsageCount)[color]; });
    LeaveCell();
    co_await NextFrame();

    ColorTargets targets(Runner(), color, *this);
    targets.TryAddNewTargets();
    SetOnTop(true);
    const Ref<PooledParticleSystem> aura = SpawnTintedOn(fx.colorColorActivationParticle, Object(), color);
    {
        // The targets jiggle for as long as this object lives. Leaving the block destroys it,
        // which ends the jiggling before the pieces are cleared.
        Referent spell;
        co_await targets.StrikeAll([&](Ref<Match3::GridCell> cell) { return Shoot(cell, color, spell); }, delay);
    }

    ClearAsMatch(*origin, targets.Cells(), color);
    if (aura) {
        aura->Object().SetActive(false);
    }
    targets.Reserved().ReleaseAfter(unoccupyDelay);
    ownCell.ReleaseAfter(unoccupyDelay);
    // The claim ends here, before the object is deactivated, and not only when the routine's
    // locals are destroyed.
    freeColor.RunNow();
    Object().SetActive(false);
    ApplyingPowerupManager::Remove(*this);
    SetOnTop(false);
}

Routine ColorClearer::Shoot(Ref<Match3::GridCell> cell, ColorMask color, Ref<Referent> spell) {
    // Holds the arc back while something is still falling into the cell.
    co_await While([&] { return Runner().IsCellReceivingGravity(*cell); });
    Electrify(Object(), *cell, color, spell);
    TargetAdded.Raise();
    // This pause is part of each shot, so it spaces the arcs.
    co_await Seconds(interval);
}

void ColorClearer::ClearAsMatch(Match3::GridCell& origin, const CellList& targets, ColorMask color) {
    // For a moment a piece stands in for the clearer, so that the obstacles beside it feel the match too.
    IGridItem& standIn =
        *Runner().GridContentProvider().TryCreateItem({.type = ItemTypeEnum::Dot, .color = color}, Object().Position(),
                                                      Object().Rotation(), Runner().GridItemParent());
    origin.SetItem(standIn);
    Gameplay::Match match(targets);
    match.AddCell(origin);
    match.InvokeMatching();
    origin.InvokeMatching();
    origin.UnsetItem();
    standIn.GetSceneObject().SetActive(false);

    const FxProvider& fx = FxManager::Provider();
    for (const auto& cell : targets) {
        cell->InvokeMatching();
        cell->Match();
        SpawnTintedAt(fx.colorClearerTargetExplodeParticle, cell->Object(), color);
    }
    SpawnTintedAt(fx.colorClearerApplyParticleTemplate, Object(), color);
}

// Powerups that no match made: creating them, and flying them into a cell.

#include "framework/helpers/MaskInteractionSetter.hpp"
#include "framework/utilities/MathUtilities.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/PowerupItem.hpp"
#include "platform/core/Random.hpp"

namespace {

/// Long enough for a powerup's arrival animation, which reaches beyond its cell.
constexpr float kSecondsOnTop = 1;

}  // namespace

// Remembers how the powerup reacts to masks and turns that off, so that it can be seen outside the
// board's masked area. DelayedUnsetOnTopHelperPowerup puts the old value back. Powerups without a
// setter are left as they are, and the pointer stays null.
Match3Runner::UnmaskedPowerup::UnmaskedPowerup(IPowerupItem& powerup)
    : item(powerup), maskInteractionManager(powerup.Object().FindInChildren<MaskInteractionSetter>()) {
    if (maskInteractionManager) {
        originalMaskInteraction = maskInteractionManager->maskInteraction;
        maskInteractionManager->SetMaskInteraction(MaskInteraction::None);
    }
}

// Cells that a helper powerup may replace: they hold a dot and no overlay. Empty cells and those
// with other items are left out.
Match3::CellList Match3Runner::GetCellsForHelperPowerup() const {
    CellList cells;
    std::ranges::copy_if(Grid().Cells(), std::back_inserter(cells),
                         [](const auto& cell) { return !cell->HasOverlay() && cell->ItemAsDot(); });
    return cells;
}

/// Takes any one cell out of the list; null when none is left.
Match3::GridCell* Match3Runner::DrawCandidate(CellList& candidates) {
    if (candidates.empty()) {
        return nullptr;
    }
    // The plain pointer is taken before the removal, which destroys the list's own reference.
    // Since the cell leaves the list, repeated draws give different cells.
    GridCell* cell = Random::Pick(candidates).Get();
    Lists::Remove(candidates, cell);
    return cell;
}

// Null both when the provider makes nothing and when what it makes is not a powerup.
IPowerupItem* Match3Runner::CreatePowerup(const ItemData& data, Vector3 position, Quaternion rotation,
                                          SceneObject& parent) {
    return dynamic_cast<IPowerupItem*>(GridContentProvider().TryCreateItem(data, position, rotation, parent));
}

IPowerupItem* Match3Runner::CreateHelperLineClearer(Vector3 position, Quaternion rotation, SceneObject& parent) {
    // An even chance for each direction.
    const auto direction = Random::Value() < 0.5f ? BiDirectionEnum::Horizontal : BiDirectionEnum::Vertical;
    return CreatePowerup({ItemTypeEnum::LineClearer, direction}, position, rotation, parent);
}

IPowerupItem* Match3Runner::CreateHelperAreaClearer(Vector3 position, Quaternion rotation, SceneObject& parent) {
    return CreatePowerup({ItemTypeEnum::AreaClearer}, position, rotation, parent);
}

IPowerupItem* Match3Runner::CreateHelperColorClearer(Vector3 position, Quaternion rotation, SceneObject& parent) {
    return CreatePowerup({ItemTypeEnum::ColorClearer}, position, rotation, parent);
}

IPowerupItem* Match3Runner::CreateHelperFlyingClearer(Vector3 position, Quaternion rotation, SceneObject& parent) {
    return CreatePowerup({ItemTypeEnum::FlyingClearer}, position, rotation, parent);
}

// Types other than these four give null, so callers have to check the result.
IPowerupItem* Match3Runner::CreateHelperPowerup(ItemTypeEnum type, Vector3 position, Quaternion rotation,
                                                SceneObject& parent) {
    switch (type) {
        case ItemTypeEnum::LineClearer:
            return CreateHelperLineClearer(position, rotation, parent);
        case ItemTypeEnum::AreaClearer:
            return CreateHelperAreaClearer(position, rotation, parent);
        case ItemTypeEnum::ColorClearer:
            return CreateHelperColorClearer(position, rotation, parent);
        case ItemTypeEnum::FlyingClearer:
            return CreateHelperFlyingClearer(position, rotation, parent);
        default:
            return nullptr;
    }
}

void Match3Runner::TrySpawnHelperPowerupParticle(IPowerupItem& item) {
    Fx::SpawnOn(FxManager::Provider().mergeParticleTemplate, item.Object());
}

// The flight is taken by value, because the routine outlives the call that starts it and reads the
// curves and the cell after each wait.
Routine Match3Runner::MoveAndScaleHelperPowerup(Ref<SceneObject> item, Flight flight) {
    using DrelkAssets::Utilities::MathUtilities::BezierLerp;
    const Vector3 start = item->Position();
    const float startTime = Time::Now();
    // When skipping is already on, the item is put at its end pose in the first pass, without
    // waiting a frame.
    for (float progress = skipFinishPowerups_ ? 1 : 0;;) {
        const float share = flight.moveCurve.Evaluate(progress);
        // Read afresh in each pass, so the item still arrives if the cell moves during the flight.
        const Vector3 end = flight.cell->Position();
        // With a control point the path is curved, otherwise straight. The move curve sets how far
        // along it the item is, while the scale curve runs on plain progress.
        item->SetPosition(flight.controlPoint ? BezierLerp(start, *flight.controlPoint, end, share)
                                              : Math::Lerp(start, end, share));
        item->SetLocalScale(flight.scaleCurve.Evaluate(progress));
        // Tested after the pose is set, so the item has been shown at full progress before the
        // routine ends.
        if (progress >= 1) {
            co_return;
        }
        co_await NextFrame();
        // Skipping in mid-flight takes effect here, and the next pass finishes the movement.
        progress = skipFinishPowerups_ ? 1 : Math::Progress(Time::Now() - startTime, flight.duration);
    }
}

Routine Match3Runner::AnimateHelperPowerup(Ref<IPowerupItem> item, Flight flight) {
    item->SetOnTop(true);
    // Made before the flight, so that the powerup is unmasked all the way. It also carries the
    // original mask setting to the landing.
    const UnmaskedPowerup powerup(*item);
    co_await MoveAndScaleHelperPowerup(item->Object(), flight);
    LandHelperPowerup(powerup, *flight.cell, /*countsReplacedDot=*/true);
}

void Match3Runner::LandHelperPowerup(const UnmaskedPowerup& powerup, GridCell& cell, bool countsReplacedDot) {
    // SetItem gives back what the cell held before. A replaced dot is told of its use only if the
    // caller wants it counted, but whatever was there is hidden.
    if (IGridItem* replaced = cell.SetItem(*powerup.item)) {
        if (auto* dot = dynamic_cast<Dot*>(replaced); dot && countsReplacedDot) {
            dot->OnUsedByStartOrMagicBookPowerup();
        }
        replaced->Object().SetActive(false);
    }
    // The routine takes its own copy of the record, since the caller's may be gone long before the
    // wait is over.
    StartRoutine(DelayedUnsetOnTopHelperPowerup(powerup));

    SceneObject& object = powerup.item->Object();
    // Position and scale are set after the change of parent, so that they hold under the new one
    // whatever the flight left behind.
    object.SetParent(GridItemParent());
    object.SetPosition(cell.Position());
    object.SetLocalScale(1);
}

Routine Match3Runner::DelayedUnsetOnTopHelperPowerup(UnmaskedPowerup powerup) {
    co_await WaitUnlessSkipped(kSecondsOnTop);
    // A powerup that has been set off in the meantime stays on top. Its mask setting is restored
    // all the same.
    if (!powerup.item->IsApplying()) {
        powerup.item->SetOnTop(false);
    }
    if (powerup.maskInteractionManager) {
        powerup.maskInteractionManager->SetMaskInteraction(powerup.originalMaskInteraction);
    }
}

/*
 * Carries new floor layers from a centre to their cells. Add clears each cell's old underlay and
 * creates its layer, Fly moves all the layers together, and Lay hands them to the cells. Add every
 * drop before starting Fly, and keep the spill alive until the routine ends, since it works on the
 * spill's own members.
 */
#include "match3/obstacles/common/FloorSpill.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/core/Log.hpp"

FloorSpill::FloorSpill(Grid& grid, Vector3 center, float duration, AnimationCurve curve)
    : grid_(grid), center_(center), duration_(duration), curve_(std::move(curve)) {}

void FloorSpill::Add(Match3::GridCell* cell, const LayerFactory& create) {
    if (!cell || cell->ItemType() == ItemTypeEnum::Toaster || cell->ItemType() == ItemTypeEnum::Cauldron) {
        return;
    }
    if (IGridUnderlay* replaced = cell->Underlay()) {
        cell->UnsetUnderlay();
        replaced->GetSceneObject().SetActive(false);
    }
    drops_.push_back({create(cell->Position(), *grid_->underlayParent), cell});
}

Routine FloorSpill::Fly() const {
    const VerdictHold hold = grid_->Object().Get<Match3Runner>().HoldVerdict();
    const float startTime = Time::Now();
    while (grid_ && grid_->IsActiveAndEnabled()) {
        const float progress = Math::Progress(Time::Now() - startTime, duration_);
        // Checked before moving, so the last step puts each layer exactly on its cell, whatever
        // the curve ends at.
        if (progress >= 1) {
            Lay();
            break;
        }
        for (const auto& [layer, cell] : drops_) {
            // Unclamped, so the curve may overshoot: a value of 1.1 carries a layer a tenth of the
            // way beyond its cell.
            layer->Object().SetPosition(Math::LerpUnclamped(center_, cell->Position(), curve_.Evaluate(progress)));
        }
        co_await NextFrame();
    }
}

void FloorSpill::Lay() const {
    for (const auto& [layer, cell] : drops_) {
        layer->Object().SetPosition(cell->Position());
        // A refused layer is hidden, or it would stay in view without belonging to a cell.
        if (!cell->TrySetUnderlay(*layer)) {
            Log::Warning("Failed to set underlay to grid cell!");
            layer->Object().SetActive(false);
        }
    }
}

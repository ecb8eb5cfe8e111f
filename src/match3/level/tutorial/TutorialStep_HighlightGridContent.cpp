/*
 * Lifts all content of the chosen kinds above the tint by gathering it under one temporary object,
 * which is then raised as a whole. Run starts this after the step's delay; every lifted object is
 * noted with the parent it belongs to. Finish sends the objects home, lowers and destroys the
 * temporary one, and only then lets the base class end the step.
 */
#include "match3/level/tutorial/TutorialStep_HighlightGridContent.hpp"

#include "framework/tutorial/TutorialOnTopManager.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/scene/Scenes.hpp"

void TutorialStep_HighlightGridContent::Initialize(DrelkAssets::Tutorial::TutorialProvider& provider) {
    TutorialStep_General::Initialize(provider);
    runner = Scenes::Find<Match3Runner>();
}

void TutorialStep_HighlightGridContent::Run() {
    TutorialStep_General::Run();
    StartRoutine(LiftAll());
}

Routine TutorialStep_HighlightGridContent::LiftAll() {
    co_await WaitFor(delay);
    // Made only after the delay, so a step that finishes sooner has none, which Finish allows for.
    onTopObject = SceneObject::Create("OnTopObject");
    for (const auto& cell : runner->Grid().Cells()) {
        LiftContentOf(*cell);
    }
    onTopManager->SetOnTop_NotCanvas(*onTopObject);
}

void TutorialStep_HighlightGridContent::LiftContentOf(const Match3::GridCell& cell) {
    const Grid& grid = cell.Grid();
    const bool wantsUnderlay = cell.HasUnderlay() && Lists::Contains(underlayTypes, cell.Underlay()->Type());
    // An item goes up if its own kind is listed or if the layer beneath it does. With only an
    // underlay kind listed, a cell that has this layer and an item lifts both.
    const bool wantsItem = cell.HasItem() && (wantsUnderlay || Lists::Contains(itemTypes, cell.ItemType()));
    if (wantsUnderlay) {
        Lift(cell.Underlay()->Object(), grid.underlayParent);
    }
    if (wantsItem) {
        Lift(cell.Item()->Object(), grid.itemParent);
    }
    if (cell.HasOverlay() && Lists::Contains(overlayTypes, cell.Overlay()->Type())) {
        Lift(cell.Overlay()->Object(), grid.overlayParent);
    }
    // A lifted overlay alone does not bring its cell along.
    if (highlightCell && (wantsUnderlay || wantsItem)) {
        Lift(cell.Object(), grid.cellParent);
    }
}

void TutorialStep_HighlightGridContent::Lift(SceneObject& object, Ref<SceneObject> home) {
    object.SetParent(*onTopObject);
    // The home is the grid's parent for that layer, not whatever parent the object had just
    // before.
    lifted_.push_back({object, home});
}

void TutorialStep_HighlightGridContent::Finish() {
    // Before the next step starts, which may want to lift the same things.
    for (const auto& [object, home] : std::exchange(lifted_, {})) {
        // Something that has moved to another parent in the meantime is not pulled back.
        if (object->Parent() == onTopObject) {
            object->SetParent(*home);
        }
    }
    if (onTopObject) {
        onTopManager->UnsetOnTop(*onTopObject);
        onTopObject->Destroy();
    }
    TutorialStep_General::Finish();
}

/*
 * Keeps one entry per lifted object, found by the object's address. Lifting adds a canvas or
 * renderer entry with the sorting settings of that moment, and unsetting removes the entry and
 * finishes it.
 */
#include "framework/tutorial/TutorialOnTopManager.hpp"

namespace DrelkAssets::Tutorial {

void TutorialOnTopManager::SetOnTop(SceneObject& target, bool isCanvas) {
    if (EntryOf(target) != onTopObjects.end()) {
        return;
    }
    const auto layer = setSortingLayer ? std::optional(sortingLayer) : std::nullopt;
    if (isCanvas) {
        onTopObjects.push_back(std::make_unique<OnTopObject_Canvas>(target, sortingOrder, layer));
    } else {
        onTopObjects.push_back(std::make_unique<OnTopObject_Renderer>(target, sortingOrder, layer));
    }
}

void TutorialOnTopManager::UnsetOnTop(SceneObject& target) {
    if (const auto found = EntryOf(target); found != onTopObjects.end()) {
        // Erasing destroys what the list holds, so the entry is moved out first and lives until
        // Finish has run.
        const std::unique_ptr<OnTopObject> entry = std::move(*found);
        onTopObjects.erase(found);
        entry->Finish();
    }
}

TutorialOnTopManager::Entries::iterator TutorialOnTopManager::EntryOf(SceneObject& target) {
    return std::ranges::find_if(onTopObjects, [&](const auto& entry) { return entry->LiftedObject() == &target; });
}

}  // namespace DrelkAssets::Tutorial

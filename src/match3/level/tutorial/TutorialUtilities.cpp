/*
 * Finds the interface's canvas group by tag and switches whether it blocks touches. The group is
 * kept for later calls.
 */
#include "match3/level/tutorial/TutorialUtilities.hpp"

#include "framework/utilities/CoordinateChanger.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace TutorialUtilities {

CanvasGroup* TryGetUiCanvasGroup() {
    static Ref<CanvasGroup> cachedCanvasGroup;
    // The search is repeated at each call until a group has been found, so an early call does no
    // harm.
    if (!cachedCanvasGroup) {
        if (SceneObject* canvas = Scenes::FindWithTag(DrelkAssets::Utilities::CoordinateChanger::kCanvasTag)) {
            cachedCanvasGroup = canvas->GetOrAdd<CanvasGroup>();
        }
    }
    return cachedCanvasGroup.Get();
}

void TrySetUiCanvasBlocksRaycast(bool blocksRaycasts) {
    if (CanvasGroup* group = TryGetUiCanvasGroup()) {
        group->blocksRaycasts = blocksRaycasts;
    }
}

}  // namespace TutorialUtilities

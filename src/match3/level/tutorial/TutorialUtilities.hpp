#pragma once

class CanvasGroup;

namespace TutorialUtilities {

/// The group of the object tagged "UICanvas", which is given one if need be. Null without such an object.
CanvasGroup* TryGetUiCanvasGroup();
/// Off, touches pass through the interface to the board.
void TrySetUiCanvasBlocksRaycast(bool blocksRaycasts);

}  // namespace TutorialUtilities

#pragma once

#include "framework/tutorial/TutorialHand.hpp"
#include "framework/tutorial/TutorialHandClickManager.hpp"
#include "framework/tutorial/TutorialHandDragManager.hpp"

// A hand is about 260 canvas units long, and its fingertip is at the origin of its object.

/// Taps where it stands for as long as it is active. Instantiate it under any object of a canvas.
DrelkAssets::Tutorial::TutorialHandClickAnimator& TappingHandTemplate();
/// Drags between two targets, above everything that a tutorial shows.
DrelkAssets::Tutorial::TutorialHandDragManager& DraggingHandTemplate();

/// The hand that an overlay's steps send from target to target. It starts hidden.
TutorialHandClickManager& AddPointingHand(DrelkAssets::Tutorial::TutorialProvider& provider);

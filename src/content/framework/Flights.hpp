#pragma once

#include "framework/flying/FlyingImage.hpp"

// These fly above the menus, in real time, on the canvas tagged "UICanvas".

/// Shows nothing itself: put what is to be carried under the instance.
DrelkAssets::FlyingCanvasObject::FlyingCanvasObject& FlyingCarrierTemplate();
DrelkAssets::FlyingCanvasObject::FlyingImage& FlyingImageTemplate();
DrelkAssets::FlyingCanvasObject::FlyingImageAndText& FlyingImageAndTextTemplate();

/// Gives another template's flying object that same flight: it swells, lingers, then darts to its target.
void SetUpFlight(DrelkAssets::FlyingCanvasObject::FlyingCanvasObject& flyer);

#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::Utilities {

// Places in a scene for authoring tools to attach to. In the game they do nothing.
class ScreenshotTaker : public Component {};
class TimeScaleUtilities : public Component {};

}  // namespace DrelkAssets::Utilities

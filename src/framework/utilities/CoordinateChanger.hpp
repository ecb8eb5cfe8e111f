#pragma once

#include "platform/scene/UiRect.hpp"

/// From the world to the 0..1 coordinates of the main interface canvas.
namespace DrelkAssets::Utilities::CoordinateChanger {

constexpr const char* kCanvasTag = "UICanvas";

Vector3 ToViewportPosition(const UiRect& canvas, Vector3 worldPosition);
/// Fails in a scene that has no canvas.
Vector3 ToViewportPosition(Vector3 worldPosition);

/// The object tagged `kCanvasTag`, else the first overlay canvas, else the first that is drawn through a camera.
UiRect* GetCanvas();

}  // namespace DrelkAssets::Utilities::CoordinateChanger

#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/scene/UiRect.hpp"

class Canvas;
class SceneObject;

/// Positions between the finger, the map and the screen.
namespace MergeDragPosHelper {

constexpr const char* kGridCanvasTag = "MergeGridTouch";
constexpr const char* kScreenCanvasTag = "MergeScreenCanvas";
/// Seconds by which a dragged object trails the finger.
constexpr float objectFollowDampSpeed = 0.037f;

UiRect& GetRectTransform(SceneObject& object);
Canvas& GetGridCanvas();
Canvas& GetScreenCanvas();

/// The point under the finger at the depth of `object`; zero when that lies behind the camera.
Vector3 TouchWorldPos(const SceneObject& object);
/// The point of a world canvas that lies behind an object of a screen canvas.
Vector3 ConvertRectToWorldPos(const SceneObject& screenObject, const Canvas& worldCanvas);
/// The point of the screen canvas that lies over an object of the map.
Vector3 WorldToScreenSpacePos(const SceneObject& worldObject);
/// Keeps an object of a world canvas under the finger until the routine is stopped.
Routine FollowDragIEnum2(Ref<SceneObject> object, Ref<Canvas> canvas);

}  // namespace MergeDragPosHelper

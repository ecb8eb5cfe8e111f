/*
 * Converts world positions to canvas coordinates, either for a given canvas or for the scene's
 * main one, which is looked up once and then kept in a reference shared by all callers.
 */
#include "framework/utilities/CoordinateChanger.hpp"

#include "platform/core/Failures.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Canvas.hpp"

namespace DrelkAssets::Utilities::CoordinateChanger {
namespace {

Ref<SceneObject> cachedCanvasRect;

SceneObject* FindCanvas() {
    if (SceneObject* tagged = Scenes::FindWithTag(kCanvasTag)) {
        return tagged;
    }
    const std::vector<Canvas*> canvases = Scenes::FindAll<Canvas>();
    // The mode is the outer loop, so an overlay canvas wins even when a camera canvas comes before
    // it in the list.
    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera}) {
        for (Canvas* canvas : canvases) {
            if (canvas->Root().mode == mode) {
                return &canvas->Object();
            }
        }
    }
    return nullptr;
}

}  // namespace

Vector3 ToViewportPosition(const UiRect& canvas, Vector3 worldPosition) {
    const Vector3 local = canvas.Object().InverseTransformPoint(worldPosition);
    // Adding 0.5 moves the origin from the centre to the corner: at a width of 800, a local x of
    // 200 gives 0.25 + 0.5 = 0.75. The z stays in the canvas's local units.
    return {Vector2(local) / canvas.Size() + 0.5f, local.z};
}

Vector3 ToViewportPosition(Vector3 worldPosition) {
    const UiRect* canvas = GetCanvas();
    if (!canvas) {
        Fail("The scene has no canvas to convert a position for");
    }
    return ToViewportPosition(*canvas, worldPosition);
}

UiRect* GetCanvas() {
    // The search runs again while no canvas has been found, or once the kept one has been
    // destroyed.
    if (!cachedCanvasRect) {
        cachedCanvasRect = FindCanvas();
    }
    return cachedCanvasRect ? &cachedCanvasRect->Rect() : nullptr;
}

}  // namespace DrelkAssets::Utilities::CoordinateChanger

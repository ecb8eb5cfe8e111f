/*
 * Limits what is drawn to a rectangle, through the list's clip, or to drawn shapes, through its
 * mask. What `BeginClip` pushes stays in force until `EndClip` pops it, so the calls must pair up
 * and nest. Shapes are drawn between `PushMask` and `ApplyMask`, which then chooses whether their
 * inside or outside shows.
 */
#include "platform/ui/Masks.hpp"

#include "platform/render/DrawList.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EnabledComponents.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/ScreenPoints.hpp"

namespace {

/// `worldToList` takes the world to the space that the list draws in, if that is not the world. The holes may lie
/// anywhere, so they are placed through the world.
void DrawMaskShapes(const SceneObject& object, DrawList& list, const std::optional<Matrix4>& worldToList) {
    // Checks the ancestors too, as the walk may start below an inactive object.
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    ForEachEnabled<Mask>(object, [&](Mask& mask) {
        mask.DrawShape(list, worldToList ? *worldToList * object.LocalToWorld() : object.LocalToWorld());
    });
    for (const SceneObject* child : object.Children()) {
        DrawMaskShapes(*child, list, worldToList);
    }
}

}  // namespace

void RectMask::BeginClip(DrawList& list, const Matrix4& place) {
    list.PushClip(Object().Rect().Bounds(), place);
}

void RectMask::EndClip(DrawList& list) {
    list.PopClip();
}

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    return ScreenPoints::IsInside(Object(), screenPoint, eventCamera);
}

void Mask::DrawShape(DrawList& list, const Matrix4& place) {
    // Full opacity, so canvas groups that fade the content do not weaken the shape.
    ForEachEnabled<Graphic>(Object(), [&](Graphic& graphic) { graphic.Draw(list, place, 1); });
}

void Mask::BeginClip(DrawList& list, const Matrix4& place) {
    list.PushMask();
    DrawShape(list, place);
    list.ApplyMask(MaskInteraction::VisibleInsideMask);
}

void Mask::EndClip(DrawList& list) {
    list.PopMask();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    // Tests the rectangle and not the drawn shape, so a corner outside a round graphic still
    // counts as inside.
    return ScreenPoints::IsInside(Object(), screenPoint, eventCamera);
}

void CutoutMask::BeginClip(DrawList& list, const Matrix4& /*place*/) {
    list.PushMask();
    // Without holes the mask stays empty, and all of the content lies outside it.
    if (holes) {
        const Canvas* canvas = Object().FindInParents<Canvas>();
        DrawMaskShapes(*holes, list, canvas ? canvas->WorldToSpace() : std::nullopt);
    }
    list.ApplyMask(MaskInteraction::VisibleOutsideMask);
}

void CutoutMask::EndClip(DrawList& list) {
    list.PopMask();
}

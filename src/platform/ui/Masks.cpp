#include "platform/ui/Masks.hpp"

#include "platform/render/DrawList.hpp"
#include "platform/ui/EnabledComponents.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/ScreenPoints.hpp"

namespace {

void DrawMaskShapes(const SceneObject& object, DrawList& list) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    ForEachEnabled<Mask>(object, [&](Mask& mask) { mask.DrawShape(list); });
    for (const SceneObject* child : object.Children()) {
        DrawMaskShapes(*child, list);
    }
}

}  // namespace

void RectMask::BeginClip(DrawList& list) {
    list.PushClip(Object().Rect().Bounds(), Object().LocalToWorld());
}

void RectMask::EndClip(DrawList& list) {
    list.PopClip();
}

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    return ScreenPoints::IsInside(Object(), screenPoint, eventCamera);
}

void Mask::DrawShape(DrawList& list) {
    ForEachEnabled<Graphic>(Object(), [&](Graphic& graphic) { graphic.Draw(list, 1); });
}

void Mask::BeginClip(DrawList& list) {
    list.PushMask();
    DrawShape(list);
    list.ApplyMask(MaskInteraction::VisibleInsideMask);
}

void Mask::EndClip(DrawList& list) {
    list.PopMask();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    return ScreenPoints::IsInside(Object(), screenPoint, eventCamera);
}

void CutoutMask::BeginClip(DrawList& list) {
    list.PushMask();
    if (holes) {
        DrawMaskShapes(*holes, list);
    }
    list.ApplyMask(MaskInteraction::VisibleOutsideMask);
}

void CutoutMask::EndClip(DrawList& list) {
    list.PopMask();
}

#include "framework/helpers/RectTransformData.hpp"

#include "framework/utilities/CoordinateChanger.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Canvas.hpp"

using namespace DrelkAssets::Utilities;

Canvas& RectTransformData::GetRootCanvas(const UiRect& rect) {
    Log::Info("Looking for canvas for object {}", rect.Object().Name());
    auto* canvas = rect.Object().FindInParents<Canvas>();
    if (!canvas) {
        Fail("{} is on no canvas", rect.Object().Path());
    }
    Log::Info("canvas found object {}", canvas->Object().Name());
    return canvas->Root();
}

void RectTransformData::Save(const UiRect& rect) {
    Canvas& canvas = GetRootCanvas(rect);
    viewportCorners = rect.WorldCorners();
    for (Vector3& corner : viewportCorners) {
        corner = CoordinateChanger::ToViewportPosition(canvas.Rect(), corner);
    }
    rotation = rect.Object().Rotation();
    pivot = rect.Pivot();
}

void RectTransformData::Load(UiRect& rect) const {
    SceneObject& object = rect.Object();
    SceneObject* parent = object.Parent();

    object.SetParent(GetRootCanvas(rect).Object());
    rect.SetPivot(pivot).SetAnchors(Vector2(viewportCorners[0]), Vector2(viewportCorners[2])).SetOffsets({}, {});
    const Vector2 size = rect.Size();

    // Under a parent of another size the same anchors span another area.
    object.SetParent(parent);
    rect.SetSize(size);
    object.SetRotation(rotation);
}

void RectTransformDataSyncer::Load() {
    if (const auto data = Data()) {
        data->Load(Object().Rect());
    }
}

void RectTransformDataSyncer::Save() {
    if (!Data()) {
        SetData(std::make_shared<RectTransformData>());
    }
    Data()->Save(Object().Rect());
}

void RectTransformDataSyncer::Sync(bool loads, bool saves) {
    if (loads) {
        Load();
    }
    if (saves) {
        Save();
    }
}

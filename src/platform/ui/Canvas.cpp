#include "platform/ui/Canvas.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EnabledComponents.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Masks.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

float GroupAlpha(const SceneObject& object) {
    const CanvasGroup* group = FindEnabled<CanvasGroup>(object);
    return group ? Math::Clamp01(group->alpha) : 1;
}

float InheritedAlpha(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent ? GroupAlpha(*parent) * InheritedAlpha(*parent) : 1;
}

void DrawSubtree(const SceneObject& object, DrawList& list, float inheritedAlpha) {
    const float opacity = inheritedAlpha * GroupAlpha(object);
    if (opacity <= 0) {
        return;
    }
    Clipper* clipper = FindEnabled<Clipper>(object);
    if (!clipper || clipper->ShowsOwnGraphic()) {
        ForEachEnabled<Graphic>(object, [&](Graphic& graphic) { graphic.Draw(list, opacity); });
    }
    if (clipper) {
        clipper->BeginClip(list);
    }
    for (const SceneObject* child : object.Children()) {
        if (Canvas::GoesWithParent(*child)) {
            DrawSubtree(*child, list, opacity);
        }
    }
    if (clipper) {
        clipper->EndClip(list);
    }
}

/// Leaves the cached matrices of the whole canvas alone when nothing has changed.
void Pose(SceneObject& object, Vector3 position, Quaternion rotation, float scale) {
    if (object.Position() != position) {
        object.SetPosition(position);
    }
    if (object.Rotation() != rotation) {
        object.SetRotation(rotation);
    }
    if (object.LocalScale() != Vector3(scale)) {
        object.SetLocalScale(scale);
    }
}

}  // namespace

float CanvasScaler::PixelsPerUnit(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / referenceSize;
    if (match == Match::Expand) {
        return std::min(ratio.x, ratio.y);
    }
    // A geometric mean, so that twice as wide and half as tall cancel out.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

Canvas* Canvas::Outer() const {
    return Object().Parent() ? Object().Parent()->FindInParents<Canvas>() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay) {
        return nullptr;
    }
    return root.camera ? root.camera.Get() : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::World) {
        return 1;
    }
    const Camera* view = root.EventCamera();
    return root.scaler.PixelsPerUnit(view ? view->PixelSize() : Screen::Size());
}

void Canvas::FitToScreen() {
    if (mode == CanvasMode::World || Outer()) {
        return;
    }
    const Camera* view = EventCamera();
    const Vector2 pixels = view ? view->PixelSize() : Screen::Size();
    const Vector2 size = pixels / scaler.PixelsPerUnit(pixels);
    Rect().SetPivot(Anchor::kCenter).SetSize(size);
    if (view) {
        const SceneObject& eye = view->Object();
        Pose(Object(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), view->ViewSize().y / size.y);
    } else {
        Pose(Object(), Vector3(pixels * 0.5f, 0), Quaternion(), pixels.y / size.y);
    }
}

bool Canvas::StandsAlone() const {
    for (const Canvas* outer = Outer(); outer; outer = outer->Outer()) {
        if (!overrideSorting || !outer->IsEnabled()) {
            return false;
        }
    }
    return true;
}

bool Canvas::GoesWithParent(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) {
        return false;
    }
    const Canvas* canvas = object.Find<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->overrideSorting);
}

bool Canvas::ShowsIn(const Camera* view) const {
    if (!StandsAlone()) {
        return false;
    }
    const Canvas& root = Root();
    return root.mode == CanvasMode::World ? Drawable::ShowsIn(view) : view == root.EventCamera();
}

void Canvas::Draw(DrawList& list) {
    DrawSubtree(Object(), list, InheritedAlpha(Object()));
}

void Canvas::HandleEnabled() {
    // An order of its own must not drop a canvas behind the screen that it is part of.
    sortingLayer = std::max(sortingLayer, Root().sortingLayer);
    Drawable::HandleEnabled();
    canvasSeat_.Take();
    UiSystem::Current().NoteArrival();
    FitToScreen();
}

void Canvas::HandleDisabled() {
    Drawable::HandleDisabled();
    canvasSeat_.Leave();
}

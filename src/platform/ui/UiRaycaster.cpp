#include "platform/ui/UiRaycaster.hpp"

#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EnabledComponents.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RaycastFilter.hpp"
#include "platform/ui/ScreenPoints.hpp"

#include <ranges>
#include <tuple>

namespace {

/// One cast through one canvas that stands alone.
struct Probe {
    Vector2 point;
    const SceneObject& top;
    Camera* camera;
    std::vector<UiHit>& hits;
    std::size_t limit;

    /// `canvas` is the object's own, if it has one: the layer's, or the first on an object below it.
    void Visit(SceneObject& object, const Canvas* canvas, bool receivesPointer) const {
        if (canvas) {
            receivesPointer = canvas->receivesPointer;
        }
        for (SceneObject* child : object.Children() | std::views::reverse) {
            if (hits.size() == limit || !child->IsActiveInHierarchy()) {
                continue;
            }
            if (const Canvas* childCanvas = child->Find<Canvas>(); Canvas::IsDrawnInPlace(childCanvas)) {
                Visit(*child, childCanvas, receivesPointer);
            }
        }
        Graphic* graphic = receivesPointer && hits.size() < limit ? FindEnabled<Graphic>(object) : nullptr;
        if (graphic && graphic->raycastTarget &&
            ScreenPoints::IsInside(object, point, camera, graphic->raycastMargin) && PassesFilters(object)) {
            hits.push_back({object, graphic, camera});
        }
    }

    bool PassesFilters(const SceneObject& object) const {
        bool passes = true;
        ForEachEnabled<IRaycastFilter>(
            object, [&](IRaycastFilter& filter) { passes = passes && filter.IsRaycastLocationValid(point, camera); });
        return passes && (&object == &top || PassesFilters(*object.Parent()));
    }
};

auto Height(const Canvas& canvas, const Camera* camera) {
    const float distance = camera ? camera->WorldToViewportPoint(canvas.Object().Position()).z : 0;
    return std::tuple(camera == nullptr, camera ? camera->depth : 0, canvas.Key(), -distance, canvas.Seniority());
}

}  // namespace

void UiRaycaster::Cast(Vector2 screenPoint, std::vector<UiHit>& hits, std::size_t limit) {
    hits.clear();
    GatherLayers();
    for (const auto& [canvas, camera, height] : layers_) {
        if (hits.size() == limit) {
            return;
        }
        Probe{screenPoint, canvas->Object(), camera.Get(), hits, limit}.Visit(canvas->Object(), canvas.Get(), true);
    }
}

UiHit UiRaycaster::CastForTopmost(Vector2 screenPoint) {
    Cast(screenPoint, topmost_, 1);
    return topmost_.empty() ? UiHit() : topmost_.front();
}

/// A canvas that takes no pointer has nothing to hit, but for what a canvas drawn along with it may take.
bool UiRaycaster::MayBeHit(const Canvas& layer) const {
    return layer.receivesPointer || std::ranges::binary_search(holders_, &layer.Object());
}

void UiRaycaster::GatherLayers() {
    // Gathered in the order of the last cast, which they most likely keep, so that sorting them takes one look.
    layers_.assign(Roster<Canvas>::Seats().size(), Layer{});
    newcomers_.clear();
    holders_.clear();
    for (const auto* seat : Roster<Canvas>::Seats()) {
        if (const Canvas* outer = seat->Member().Outer()) {
            holders_.push_back(&outer->Object());
        }
    }
    std::ranges::sort(holders_);
    for (const auto* seat : Roster<Canvas>::Seats()) {
        Canvas& canvas = seat->Member();
        if (!MayBeHit(canvas)) {
            continue;
        }
        Camera* camera = canvas.EventCamera();
        const bool isOnScreen = !camera || (camera->IsActiveAndEnabled() && !camera->targetTexture);
        if (!isOnScreen || !canvas.ShowsIn(camera)) {
            continue;
        }
        const Layer layer{canvas, camera, Height(canvas, camera)};
        const std::uint32_t place = canvas.lastLayerPlace_;
        if (place < layers_.size() && !layers_[place].canvas) {
            layers_[place] = layer;
        } else {
            newcomers_.push_back(layer);
        }
    }
    std::erase_if(layers_, [](const Layer& layer) { return !layer.canvas; });
    layers_.insert(layers_.end(), newcomers_.begin(), newcomers_.end());
    if (!std::ranges::is_sorted(layers_, std::greater(), &Layer::height)) {
        std::ranges::sort(layers_, std::greater(), &Layer::height);
    }
    for (std::size_t place = 0; place < layers_.size(); ++place) {
        layers_[place].canvas->lastLayerPlace_ = static_cast<std::uint32_t>(place);
    }
}

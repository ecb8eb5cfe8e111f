#pragma once

#include "platform/render/Sorting.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <tuple>
#include <vector>

class Canvas;

/// Finds the graphics under a screen point, in the reverse of the order in which they are drawn.
class UiRaycaster {
public:
    /// Replaces `hits` by at most `limit` of them.
    void Cast(Vector2 screenPoint, std::vector<UiHit>& hits, std::size_t limit = SIZE_MAX);
    UiHit CastForTopmost(Vector2 screenPoint);

private:
    struct Layer {
        Ref<Canvas> canvas;
        Ref<Camera> camera;
        /// Grows towards the viewer.
        std::tuple<bool, int, SortingKey, float, std::uint64_t> height;
    };

    void GatherLayers();
    bool MayBeHit(const Canvas& layer) const;

    std::vector<Layer> layers_;
    std::vector<Layer> newcomers_;
    /// Every object whose canvas has another below it, by address.
    std::vector<const SceneObject*> holders_;
    std::vector<UiHit> topmost_;
};

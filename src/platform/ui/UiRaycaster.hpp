#pragma once

#include "platform/render/Sorting.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <tuple>
#include <utility>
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

    /// The layers are gathered once a frame, and again when a canvas comes or goes: an order or a camera that
    /// changes in the middle of sending the pointer's events counts from the next frame.
    void GatherLayers();
    bool AreLayersKnown() const;

    std::vector<Layer> layers_;
    std::vector<Layer> newcomers_;
    std::pair<std::int64_t, std::uint64_t> gatheredAt_{-1, 0};
    std::vector<UiHit> topmost_;
};

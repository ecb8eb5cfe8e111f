#pragma once

#include "platform/render/Roster.hpp"
#include "platform/scene/Component.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// One of the named bands that things are drawn in. Written as its name: `sortingLayer = "UI"`.
class SortingLayer {
public:
    /// From back to front.
    static constexpr std::array<std::string_view, 5> kNames{"Background", "Default", "Foreground", "UI", "Overlay"};

    constexpr SortingLayer(const char* name = "Default") : SortingLayer(std::string_view(name)) {}
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}
    constexpr SortingLayer(std::string_view name) {
        while (kNames[rank_] != name) {
            if (++rank_ == kNames.size()) {
                throw std::invalid_argument("There is no sorting layer named " + std::string(name));
            }
        }
    }

    std::string_view Name() const { return kNames[rank_]; }
    auto operator<=>(const SortingLayer&) const = default;

private:
    std::size_t rank_ = 0;
};

/// A place in the order of drawing.
struct SortingKey {
    SortingLayer layer;
    int order = 0;

    auto operator<=>(const SortingKey&) const = default;
};

/// A component with a place in the order of drawing: by layer, then by order, then the farthest from the camera first,
/// then the oldest first.
class Sortable : public Component {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    SortingKey Key() const { return {sortingLayer, sortingOrder}; }
    std::uint64_t Seniority() const { return seniority_; }

private:
    friend class FrameComposer;

    static inline std::uint64_t made_ = 0;
    std::uint64_t seniority_ = made_++;
    /// Where it came in the order of drawing last time, in each of the first passes of a frame, which is most likely
    /// where it comes again.
    static constexpr std::size_t kPassesRemembered = 4;
    mutable std::array<std::uint32_t, kPassesRemembered> lastPlaces_{UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
    /// The sorting group that it belongs to, as found in the composition so numbered; in any other it belongs to none.
    mutable std::uint64_t scopeComposition_ = 0;
    mutable int scope_ = 0;
};

/// Sorts everything on and below its object as one: nothing from outside comes between them, and their own layers and
/// orders count only among themselves. It also keeps the sprite masks below it to itself.
class SortingGroup : public Sortable {
    void HandleEnabled() override { seat_.Take(); }
    void HandleDisabled() override { seat_.Leave(); }

private:
    Roster<SortingGroup>::Seat seat_{*this};
};

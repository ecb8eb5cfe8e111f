#pragma once

#include "match3/engine/effects/FxProvider.hpp"
#include "match3/presentation/graphics/GridContentGraphic.hpp"
#include "platform/core/Lists.hpp"

/// The graphic of an obstacle, a cover or a floor layer. What it listens to while applied ends when it is unapplied.
template <class T>
class ObstacleGraphic : public GridContentGraphic<T> {
protected:
    template <class Graphic, class... Parameters, class... Args>
    void Listen(Event<Args...>& event, void (Graphic::*handler)(Parameters...)) {
        event.Add(static_cast<Graphic&>(*this), handler);
        events_.push_back(&event);
    }

    void Unapply_Internal(T&) override {
        for (EventBase* event : std::exchange(events_, {})) {
            event->RemoveAll(*this);
        }
    }

private:
    std::vector<EventBase*> events_;
};

/// Tables with an entry for each count. An entry may be missing or empty, and then its effect is skipped.
namespace ByCount {

using Objects = std::vector<Ref<SceneObject>>;
using Particles = std::vector<FxProvider::Particle>;
using Sounds = std::vector<FxProvider::Sound>;

template <class T>
Ref<T> At(const std::vector<Ref<T>>& table, int index) {
    return Lists::HasIndex(table, index) ? table[index] : nullptr;
}

/// The first or the last entry stands in for an index beyond the table.
template <class T>
Ref<T> Nearest(const std::vector<Ref<T>>& table, int index) {
    return At(table, Math::Clamp(index, 0, Lists::Count(table) - 1));
}

/// Shows the first `count` objects.
void ShowUpTo(const Objects& objects, int count);
/// Shows only the object for this count: the first for 1, and none for 0.
void ShowOnly(const Objects& objects, int count);

}  // namespace ByCount

/// Sets off an effect where the object stands, without turning it.
void SpawnUpright(const FxProvider::Particle& particle, const SceneObject& place);

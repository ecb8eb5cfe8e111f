#pragma once

#include "platform/core/Lists.hpp"
#include "platform/scene/Component.hpp"

/// Stands between a clip and whoever waits for it: the clip calls a handler, and they listen to its event.
///
///     Clip("Spawn").At(0.4f, listener, &AnimationEventListener::DefaultEventHandler)
class AnimationEventListener : public Component {
public:
    Event<> defaultEvent;
    Event<int> intEvent;
    Event<float> floatEvent;
    Event<const std::string&> stringEvent;

    void DefaultEventHandler() { defaultEvent.Raise(); }
    void IntEventHandler(int value) { intEvent.Raise(value); }
    void FloatEventHandler(float value) { floatEvent.Raise(value); }
    void StringEventHandler(const std::string& value) { stringEvent.Raise(value); }
};

/// The same for a clip with several moments, which it tells apart by number.
class AnimationEventListListener : public Component {
public:
    std::vector<Event<>> Listeners;

    void OnAnimationEventInvoked(int state) {
        if (Lists::HasIndex(Listeners, state)) {
            Listeners[state].Raise();
        }
    }
};

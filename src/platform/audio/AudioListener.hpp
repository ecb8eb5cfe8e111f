#pragma once

#include "platform/core/RunState.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

/// Where the game is heard from, usually on the main camera. A source that is heard from a side (`spatialBlend`) pans
/// by where it lies across the listener; with no listener, by the side of the main camera's view that it is on.
///
///     camera.Object().Add<AudioListener>();
///     const AudioListener* ears = AudioListener::Main();
///     const bool inEarshot = ears && glm::distance(ears->Object().Position(), blast) < kEarshot;
class AudioListener final : public Component {
public:
    /// Of the listeners that are enabled, the one that was enabled first.
    static AudioListener* Main();

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    static inline RunState<std::vector<Ref<AudioListener>>> enabled;
};

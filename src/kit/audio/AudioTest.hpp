#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace Kit {

class HyperAudioEvent;
class HyperAudioEvent_loop;

/// Tries the kit's sounds from the keyboard: Space plays the sound, B starts the loop and N stops it, and the up and
/// down arrows turn the loop up and down.
class AudioTest final : public Component {
public:
    Ref<HyperAudioEvent> audioevent;
    Ref<HyperAudioEvent_loop> Loop;
    /// From 0 to 1.
    float Volume = 1;

private:
    static constexpr float kVolumeStep = 0.1f;

    void HandleFrame() override;
    void ChangeVolume(float change);
};

}  // namespace Kit

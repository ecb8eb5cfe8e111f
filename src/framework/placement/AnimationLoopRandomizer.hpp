#pragma once

#include "platform/scene/Component.hpp"

class ClipPlayer;

namespace DrelkAssets::Utilities {

/// Plays a clip again and again with pauses of random length, like a blink or a glint.
class AnimationLoopRandomizer : public Component {
public:
    Ref<ClipPlayer> animation;
    /// The shortest and the longest pause, in game seconds.
    Vector2 intervalRange;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Routine Repeat();
};

}  // namespace DrelkAssets::Utilities

#pragma once

#include "platform/scene/Component.hpp"

/// Keeps touches away from the whole screen for a while.
class TouchBlocker : public Component {
public:
    static inline Ref<TouchBlocker> Instance;

    /// Swallows the touches while it is active.
    Ref<SceneObject> blockerObject;
    float startBlockDuration = 1;

    /// Replaces the running block, even by a shorter one, but never cuts a forced one short.
    void ActiveBlocker(float duration);
    /// Blocks for at least this long, whatever is asked in the meantime.
    void ActiveBlocker_Force(float forceDuration);
    /// Does nothing during a forced block.
    void DeactivateBlocker();
    void DeactivateBlocker_Force();

    void HandleCreated() override;
    void HandleStarted() override { ActiveBlocker(startBlockDuration); }
    void HandleDisabled() override { DeactivateBlocker_Force(); }

private:
    Routine Block(float duration);

    RoutineHandle block_;
    float _forceBlockDuration = 0;
};

#pragma once

#include "platform/scene/Component.hpp"

/// A spinner that blocks touches while an ad or a purchase is being started.
class LoadingSignBlocker : public Component {
public:
    static inline Ref<LoadingSignBlocker> Instance;

    Ref<SceneObject> blockerObject;
    float startBlockDuration = 0;

    /// Shows the sign for this long at most.
    void ActiveBlocker(float duration);
    void DeactivateBlocker();

    void HandleCreated() override;
    void HandleStarted() override { ActiveBlocker(startBlockDuration); }

private:
    RoutineHandle block_;
};

// Each does nothing in a scene without a sign.
void ShowLoadingSign(float duration);
void HideLoadingSign();

#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

class Camera;

namespace Kit {

/// A camera rig that chases whatever it is focused on: the target at the top of its stack, or nothing while the
/// stack is empty. A focus can be lent to something else for a while, after which it returns to the first target.
class CameraManager : public Component {
public:
    /// The first rig created in the run; later ones do not take its place.
    static inline Ref<CameraManager> instance;

    Ref<SceneObject> camTransfrom;
    Ref<::Camera> cam;
    /// The share of the remaining way covered each frame, from 0 to 1; faster frames therefore chase faster.
    float chaseLerpSpeed = 0.1f;
    /// The focus targets, the current one last. A target that has gone is passed over.
    std::vector<Ref<SceneObject>> targetList;

    /// Looks at `targetTransform` and, after `duration` game seconds, back at the first target.
    void FocusSet(Ref<SceneObject> targetTransform, float duration);
    /// Drops every target but the first; with fewer than two there is nothing to drop.
    void FocusTargetRemove();

    /// What the rig is chasing now: the topmost target that still exists, or the rig itself.
    Vector3 Goal() const;

protected:
    void HandleCreated() override;
    void HandleLateFrame() override;

private:
    Routine RemoveFocusAfter(float duration);
};

}  // namespace Kit

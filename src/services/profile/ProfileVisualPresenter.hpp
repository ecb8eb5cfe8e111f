/*
 * Puts one component in front of a profile view: animation goes to showAnimator, scaling to
 * visualView.
 */
#pragma once

#include "platform/scene/Component.hpp"

class Animator;
class ProfileVisualView;

enum class ProfileShowType { DropShow = 0 };

/// Animates and scales a profile view.
class ProfileVisualPresenter : public Component {
public:
    Ref<SceneObject> visualView;
    Ref<Animator> showAnimator;
    Ref<ProfileVisualView> profileVisualView;

    // Dereferences profileVisualView, so it must be assigned before the call.
    ProfileVisualView& GetProfileVisualView() const { return *profileVisualView; }
    void ShowAnimation(ProfileShowType showType);
    void SetLocalScale(Vector3 scale) { visualView->SetLocalScale(scale); }
};

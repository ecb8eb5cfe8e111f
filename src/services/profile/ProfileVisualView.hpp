#pragma once

#include "platform/scene/Component.hpp"

class Image;
class ProfileScriptable;

/// An avatar in its frame: the player's, which follows every change, or a rival's.
class ProfileVisualView : public Component {
public:
    Ref<Image> avatarImage;
    Ref<Image> frameImage;
    Ref<ProfileScriptable> profileSO;
    bool isPlayer = true;

    bool IsPlayer() const { return isPlayer; }
    /// Stops following the player's profile.
    void StateRandomProfile() { isPlayer = false; }
    void RefreshRandomProfile(int frameIndex, int avatarIndex);

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void Redraw();
    void Show(int frameIndex, int avatarIndex);
};

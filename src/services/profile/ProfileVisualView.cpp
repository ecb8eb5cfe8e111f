/*
 * Turns frame and avatar indices into sprites through the shared profile asset, redrawing the
 * player's on each profile event while enabled.
 */
#include "services/profile/ProfileVisualView.hpp"

#include "platform/ui/Image.hpp"
#include "services/profile/ProfileScriptable.hpp"

void ProfileVisualView::RefreshRandomProfile(int frameIndex, int avatarIndex) {
    // Must be cleared, or the next profile event would draw the player's face over the rival's.
    StateRandomProfile();
    Show(frameIndex, avatarIndex);
}

void ProfileVisualView::HandleEnabled() {
    profileSO->OnChangeProfileEvent.Add(*this, &ProfileVisualView::Redraw);
    // Catches up with changes raised while the view was disabled and not listening.
    Redraw();
}

void ProfileVisualView::HandleDisabled() {
    profileSO->OnChangeProfileEvent.Remove(*this, &ProfileVisualView::Redraw);
}

void ProfileVisualView::Redraw() {
    if (isPlayer) {
        Show(profileSO->PlayerFrameIndex(), profileSO->PlayerAvatarIndex());
    }
}

void ProfileVisualView::Show(int frameIndex, int avatarIndex) {
    avatarImage->sprite = profileSO->GetSpriteAvatar(avatarIndex);
    frameImage->sprite = profileSO->GetSpriteFrame(frameIndex);
}

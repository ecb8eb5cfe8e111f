/*
 * Switches the bound object on or off once per clip: the track adds assets, each asset hands its
 * setting to a new behaviour, and the behaviour acts.
 */
#include "kit/timeline/ToggleSceneObjectTrack.hpp"

#include "platform/scene/SceneObject.hpp"

namespace Kit {

void ToggleSceneObjectBehaviour::HandleClipFrame(const ClipFrame& frame) {
    // A frame with nothing bound leaves triggered unset, so the switch still happens once an
    // object is there.
    if (triggered || !frame.bound) {
        return;
    }
    frame.bound->SetActive(activate);
    triggered = true;
}

std::unique_ptr<ClipBehaviour> ToggleSceneObjectAsset::CreateBehaviour() const {
    auto behaviour = std::make_unique<ToggleSceneObjectBehaviour>();
    behaviour->activate = activate;
    return behaviour;
}

ToggleSceneObjectTrack& ToggleSceneObjectTrack::AddToggle(float start, bool activate, float duration) {
    AddClip(start, duration, std::make_shared<ToggleSceneObjectAsset>(activate));
    return *this;
}

std::unique_ptr<TrackMixer> ToggleSceneObjectTrack::CreateMixer(int inputCount) const {
    return std::make_unique<ToggleSceneObjectMixer>(inputCount);
}

}  // namespace Kit

#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class Button;
class LiveOpsScriptable_VictoryRoad;
class ProfileVisualPresenter;
class TextValueDisplayer;

/// The panel that gathers the road's players one by one, right after joining.
class LiveOpsMenu_VictoryRoad_ShowStart : public Component {
public:
    Ref<LiveOpsScriptable_VictoryRoad> liveOpsSo;
    Ref<Button> mainButton;
    Ref<TextValueDisplayer> textValueDisplayer;
    Ref<SceneObject> profileParent;
    Ref<SceneObject> firstProfilePos;
    Ref<ProfileVisualPresenter> profileVisualPresenterPref;
    /// Local to `profileParent`; the first is the player's.
    std::vector<Vector3> profilePlaces;
    std::vector<int> profileCountInLines;
    float editor_verticalDistance = 0;
    float editor_horizontalDistance = 0;
    float nonPlayerScale = 0.8f;
    /// The share of the places that are taken, over `showDuration`.
    AnimationCurve showProfileCurve;
    float showDuration = 0;
    Event<> OnProfileShown;

    /// Called on the template.
    void Create(SceneObject& parent) const;
    /// For the panel's animation to call.
    void OnFindingAnimation();

    /// For recipes: lays `profilePlaces` out in centred lines, from `firstProfilePos` up.
    void Editor_AddProfilePosition();
    /// For trying out a layout.
    void Editor_ShowProfiles();

    void HandleCreated() override;
    void HandleDisabled() override { Object().SetActive(false); }

private:
    Routine Fill();
    void ShowProfile(int index);

    RoutineHandle fill_;
};

#pragma once

#include "platform/scene/Component.hpp"

class Animator;
class Button;
class LiveOpsMenu_VictoryRoad;
class LiveOpsScriptable_VictoryRoad;
class LocalizationParameters;
class ResourceHolderScriptable;
class TextValueDisplayer;

/// The panel that gives the player a share of the road's prize, once the crowd has made its last jump.
class LiveOpsMenu_VictoryRoad_ShowEnd : public Component {
public:
    Ref<LiveOpsScriptable_VictoryRoad> liveOpsSo;
    /// Its "NUM" is how many others have won.
    Ref<LocalizationParameters> _params;
    Ref<TextValueDisplayer> textDisplayer;
    Ref<SceneObject> rewardTransform;
    /// Has the states "Idle" and "Show"; the second calls `TextDisplayerActive`.
    Ref<Animator> animator;
    float delayToShow = 2;
    Ref<Button> mainButton;
    Ref<ResourceHolderScriptable> _resourceHolderScriptable;

    /// Called on the template. Null unless the road has been won.
    LiveOpsMenu_VictoryRoad_ShowEnd* Activation(SceneObject& parent, LiveOpsMenu_VictoryRoad& menu) const;

    void TextDisplayerActive();
    void GetReward();

    void HandleCreated() override;

private:
    Routine Show();
    void OnClickMainButton();

    Ref<LiveOpsMenu_VictoryRoad> _menu;
};

#pragma once

#include "platform/scene/Component.hpp"

class Button;
class LiveOpsMenu_VictoryRoad;
class LiveOpsMenu_VictoryRoadGraphic;
class LiveOpsScriptable_VictoryRoad;

/// What the road's menu adds after a loss: a word at the place where the player fell, and a way out.
class LiveOpsMenu_VictoryRoad_ShowLose : public Component {
public:
    Ref<LiveOpsMenu_VictoryRoad> menu;
    Ref<LiveOpsMenu_VictoryRoadGraphic> menuGraphic;
    Ref<LiveOpsScriptable_VictoryRoad> liveOpsSp;
    Ref<SceneObject> parentObject;
    Ref<Button> finishButton;
    Ref<SceneObject> loseTextObject;

    void Activation(bool active);

    void HandleCreated() override;
};

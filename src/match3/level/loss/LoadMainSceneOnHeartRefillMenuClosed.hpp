#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/scene/Component.hpp"

class MergeEventHolderSciptable;

/// Takes home a player who wanted another try, had no heart, and did not get one.
class LoadMainSceneOnHeartRefillMenuClosed final : public Component {
public:
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<Zyr::ScriptableValue::ScriptableScene> mainScene;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void HeartRefillMenuClosedEventHandler();
};

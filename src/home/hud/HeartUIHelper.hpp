#pragma once

#include "platform/scene/Component.hpp"

class HUDButton_Resource;
class HeartCalculatorScriptable;
class MergeEventHolderSciptable;
class SaveIntTimerScriptable;
class Text;

/// The heart counter's states: a count with the time to the next heart, full, or unlimited with the time that is left.
class HeartUIHelper : public Component {
public:
    Ref<Text> heartCountText;
    Ref<SceneObject> infiniteTimerObject;
    Ref<Text> infiniteTimerText;
    Ref<Text> reloadTimerText;
    Ref<SceneObject> fullTextObject;
    Ref<SaveIntTimerScriptable> saveIntTimer_heart;
    Ref<HeartCalculatorScriptable> heartCalculator;
    Ref<HUDButton_Resource> hudButtonResourceHeart;
    Ref<MergeEventHolderSciptable> eventHolder;
    float refreshInterval = 0.5f;

    /// Only while hearts are missing.
    void OpenHeartRefillMenu();

    void HandleStarted() override;
    void HandleFixedStep() override;

private:
    void Refresh();

    float refreshTimer = 0;
};

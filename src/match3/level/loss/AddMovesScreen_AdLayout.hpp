#pragma once

#include "framework/screens/UiScreen.hpp"

class MergeAdScriptable;

/// Makes room for the ad button of the extra-moves offer, when an ad may be offered.
class AddMovesScreen_AdLayout final : public Component {
public:
    Ref<SceneObject> buyRect;
    Ref<SceneObject> adRect;
    // These two only mark where the buy button stands: alone, and above the ad button.
    Ref<SceneObject> frameMiddle;
    Ref<SceneObject> frameTop;
    Ref<SceneObject> boxRect;
    float boxHeight_NoAd = 0;
    float boxHeight_WithAd = 0;
    Ref<MergeAdScriptable> mergeAdSo;
    Ref<DrelkAssets::UiScreenSystem::UiScreen> uiScreen;

    void RefreshLayout();

    void HandleCreated() override { uiScreen->onShow.Add(*this, &AddMovesScreen_AdLayout::RefreshLayout); }
};

#pragma once

#include "platform/scene/Component.hpp"

class DailyRewardHolderScriptable;
class Image;

/// A marker on the month's bar: a gift until so many days of the month have been claimed, then a tick.
class MergeMenu_DailyRewardSlotProgress : public Component {
public:
    Ref<DailyRewardHolderScriptable> dailyRewardHolder;
    int showDayNum = 0;
    Ref<SceneObject> claimedObject;
    Ref<SceneObject> giftObject;

    void Refresh();
};

/// The bar that counts the claims of a month.
class MergeMenu_DailyRewardHelper : public Component {
public:
    Ref<DailyRewardHolderScriptable> dailyRewardHolder;
    Ref<Image> fillBarImage;
    std::vector<Ref<MergeMenu_DailyRewardSlotProgress>> slotProgressList;

    void HandleStarted() override;
};

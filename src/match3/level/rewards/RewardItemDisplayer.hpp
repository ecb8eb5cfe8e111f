#pragma once

#include "platform/scene/Component.hpp"
#include "services/rewards/IRewardItem.hpp"

class Image;
class Text;

/// One item of a reward: its picture and its label, whose number may count up. It needs a `CanvasGroup` to hide.
class RewardItemDisplayer final : public Component {
public:
    Ref<Image> icon;
    IRewardItem::IconType iconType = IRewardItem::IconType::Small;
    Ref<Text> label;
    /// Above 0, a label that is a whole number counts up to it.
    float labelAnimationDuration = 0;
    float hideDuration = 0.25f;
    Event<> onHiding;
    Event<IRewardItem&> RewardItemSet;

    SceneObject& Icon() const;
    Event<>& OnHiding() { return onHiding; }
    IRewardItem* RewardItem() const { return _rewardItem.Get(); }
    void SetRewardItem(IRewardItem& item);
    void Hide();

    void HandleEnabled() override { CheckLabelAnimation(); }

private:
    void CheckLabelAnimation();
    Routine CountUpTo(int target);

    Ref<IRewardItem> _rewardItem;
    RoutineHandle labelAnimationRoutine;
};

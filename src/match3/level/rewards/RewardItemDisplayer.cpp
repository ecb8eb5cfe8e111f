/*
 * Shows an item's icon and label, and counts a numeric label up from zero. Setting an item and
 * enabling the row both go through CheckLabelAnimation, so an item that is set while the row is
 * inactive starts counting once the row is enabled.
 */
#include "match3/level/rewards/RewardItemDisplayer.hpp"

#include "framework/routines/OverTime.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/core/Strings.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"

namespace {

// Surrounding space and one leading plus are dropped, so "+50" gives 50.
std::optional<int> NumberIn(std::string_view label) {
    label = Strings::Trim(label);
    return Strings::ParseInt(label.starts_with('+') ? label.substr(1) : label);
}

}  // namespace

SceneObject& RewardItemDisplayer::Icon() const {
    return icon->Object();
}

void RewardItemDisplayer::SetRewardItem(IRewardItem& item) {
    _rewardItem = item;
    icon->sprite = item.GetIcon(iconType);
    label->text = item.Label();
    CheckLabelAnimation();
    RewardItemSet.Raise(item);
}

void RewardItemDisplayer::Hide() {
    Tween::Alpha(Object(), 0, hideDuration);
    onHiding.Raise();
}

void RewardItemDisplayer::CheckLabelAnimation() {
    if (!Object().IsActiveInHierarchy() || !_rewardItem) {
        return;
    }
    // A count still running for the previous item would keep writing its numbers over the new
    // label.
    labelAnimationRoutine.Stop();
    if (const auto target = NumberIn(_rewardItem->Label()); target && labelAnimationDuration > 0) {
        labelAnimationRoutine = StartRoutine(CountUpTo(*target));
    }
}

Routine RewardItemDisplayer::CountUpTo(int target) {
    co_await OverTime(labelAnimationDuration,
                      [&](float t) { label->text = std::to_string(Math::RoundToInt(static_cast<float>(target) * t)); });
    // The count ends on a bare number such as 50; this brings back the label's own form, such as
    // "+50".
    label->text = _rewardItem->Label();
}

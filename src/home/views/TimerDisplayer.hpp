#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/scene/Component.hpp"

class MergeEventHolderSciptable;
class Text;

/// A countdown text that follows the hub's timer tick.
class TimerDisplayer : public Component {
public:
    Ref<Text> timerText;
    Ref<MergeEventHolderSciptable> eventHolder;
    /// Raised once for each countdown.
    Event<> OnFinishEvent;

    /// Counts down to a UTC time, as "01:02:03" or in the language's compact form.
    void OnShowEnable(DateTime finishTime, bool isClockVersion);
    bool HasRemainTime() const;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void Refresh();
    void Show(TimeSpan left);

    DateTime _finishTime;
    bool _hasFinishTime = false;
    bool _finished = false;
    std::string (*_timeFormatter)(TimeSpan) = nullptr;
};

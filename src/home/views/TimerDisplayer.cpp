/*
 * Shows the time left until a stored UTC instant, redrawn on the hub's timer event while the
 * component is enabled. A countdown can be set before or after enabling, and its end is noticed at
 * a refresh rather than at the exact moment.
 */
#include "home/views/TimerDisplayer.hpp"

#include "framework/utilities/ShownTime.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/text/Text.hpp"

void TimerDisplayer::OnShowEnable(DateTime finishTime, bool isClockVersion) {
    _finishTime = finishTime;
    _timeFormatter = isClockVersion ? ShownTime::ClockStyle : ShownTime::Compact;
    _hasFinishTime = true;
    _finished = false;
    Refresh();
}

bool TimerDisplayer::HasRemainTime() const {
    return DateTime::UtcNow() < _finishTime;
}

void TimerDisplayer::HandleEnabled() {
    eventHolder->OnTimerUpdateEvent.Add(*this, &TimerDisplayer::Refresh);
    // Catches up on the ticks missed while disabled.
    if (_hasFinishTime) {
        Refresh();
    }
}

void TimerDisplayer::HandleDisabled() {
    eventHolder->OnTimerUpdateEvent.Remove(*this, &TimerDisplayer::Refresh);
}

void TimerDisplayer::Refresh() {
    if (!timerText) {
        return;
    }
    if (!_hasFinishTime) {
        Show(TimeSpan::Zero());
    } else if (HasRemainTime()) {
        Show(_finishTime - DateTime::UtcNow());
    } else if (!_finished) {
        // Set before the event, so that a handler that starts a new countdown through
        // `OnShowEnable` has its reset flag left alone.
        _finished = true;
        Show(TimeSpan::Zero());
        OnFinishEvent.Raise();
    }
}

void TimerDisplayer::Show(TimeSpan left) {
    timerText->text = _timeFormatter ? _timeFormatter(left) : ShownTime::ClockStyle(left);
}

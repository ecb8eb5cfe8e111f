/*
 * Counts a displayed number up or down along curves, in one routine at a time. ShowChange draws
 * the start value and replaces a running count; RefreshText records each value it draws, so that
 * StopCounting can redraw the latest one at normal scale.
 */
#include "home/hud/TextValueDisplayer.hpp"

#include "platform/core/Log.hpp"
#include "platform/text/Text.hpp"
#include "services/saved/GlobalValueScriptable.hpp"

void TextValueDisplayer::RefreshText(int value) {
    valueText->text = StringToShow(value);
    currentValue = value;
}

void TextValueDisplayer::ShowChange(int startValue, int endValue, std::string extraString) {
    Log::Error("TextValueDisplayer value. {} to {}", startValue, endValue);
    _extraString = std::move(extraString);
    // Drawn before the old count is stopped, since StopCounting redraws `currentValue`, which by
    // then has to be the new start.
    RefreshText(startValue);
    StopCounting();
    if (startValue != endValue) {
        count_ = StartRoutine(Count(startValue, endValue));
    }
}

Routine TextValueDisplayer::Count(int startValue, int endValue) {
    co_await Seconds(delayToStart);
    const auto& curves = globalValueSo->TextValueDisplayer;
    // A duration of zero skips the loop, and with it the division, and goes straight to the end
    // value.
    for (float time = 0; time < showDuration; time += Time::Delta()) {
        const float progress = time / showDuration;
        const float value = Math::Lerp<float>(startValue, endValue, curves.valueChangeCurve.Evaluate(progress));
        RefreshText(Math::TruncateToInt(value));
        valueText->Object().SetLocalScale(curves.scaleChangeCurve.Evaluate(progress));
        co_await EndOfFrame();
    }
    // The loop ends without drawing a progress of 1, so the exact end value is set here.
    RefreshText(endValue);
    StopCounting();
}

void TextValueDisplayer::StopCounting() {
    if (count_.IsSet()) {
        count_.Stop();
        count_.Reset();
        valueText->Object().SetLocalScale(1);
        RefreshText(currentValue);
    }
}

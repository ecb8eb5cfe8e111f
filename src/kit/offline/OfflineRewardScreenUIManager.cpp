/*
 * Fills the offline reward's screen when ScreenShowing is raised: the sentence about the time
 * away, a row for each reward that pays something, and a bar that grows to the ratio. A claim pays
 * through the reward screen, launches an icon for each row and then hides the screen. Optional
 * parts of the interface that are not set are skipped. The rows made while showing are what the
 * claim later reads its icons from.
 */
#include "kit/offline/OfflineRewardScreenUIManager.hpp"

#include "kit/offline/OfflineReward.hpp"
#include "kit/offline/OfflineRewardDisplayer.hpp"
#include "kit/offline/OfflineRewardFlyingObject.hpp"
#include "kit/offline/OfflineRewardScreen.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"

#include <cstdlib>
#include <fmt/format.h>

namespace Kit {
namespace {

constexpr Vector2 kFlightStart = Anchor::kCenter;
constexpr Vector2 kFlightTarget = Anchor::kTopRight;

/// The clock's form of a span, with its sign, its whole days when it has any and its fraction of a second when it has
/// one: "-00:30:00", "1.00:00:00", "00:00:00.5000000".
std::string ClockForm(TimeSpan span) {
    const std::int64_t ticks = span.Ticks();
    // The most negative span has no positive twin; its days still fit.
    const std::uint64_t size =
        ticks < 0 ? static_cast<std::uint64_t>(-(ticks + 1)) + 1 : static_cast<std::uint64_t>(ticks);
    const auto perDay = static_cast<std::uint64_t>(TimeSpan::kTicksPerDay);
    const auto perSecond = static_cast<std::uint64_t>(TimeSpan::kTicksPerSecond);
    const std::uint64_t days = size / perDay;
    const std::uint64_t withinDay = size % perDay;
    const std::uint64_t seconds = withinDay / perSecond;
    const std::uint64_t fraction = withinDay % perSecond;
    std::string text = ticks < 0 ? "-" : "";
    if (days > 0) {
        text += fmt::format("{}.", days);
    }
    // The days are already taken off, so the hours stay below 24: 90061 seconds read "1.01:01:01".
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (fraction > 0) {
        // Padded to seven digits to keep the place value: 5000 ticks read ".0005000", not ".5000".
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

std::string HexOf(const Color& color) {
    // Clamped first, so that a channel brighter than 1 still takes two digits. Red 1, green 0.5
    // and blue 0 give "FF8000".
    const auto channel = [](float value) { return Math::RoundToInt(255 * Math::Clamp01(value)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

std::string OfflineRewardScreenUIManager::FormatTimeSpan(TimeSpan span, const TimeUnits& units) {
    std::string text;
    // Parts that are 0 are left out, so 1 hour and 5 seconds read "1h 5s" with the units h and s.
    if (span.TotalDays() > 1) {
        text += fmt::format("{}{} ", span.Days(), units.days);
    }
    if (span.Hours() > 0) {
        text += fmt::format("{}{} ", span.Hours(), units.hours);
    }
    if (span.Minutes() > 0) {
        text += fmt::format("{}{} ", span.Minutes(), units.minutes);
    }
    if (span.Seconds() > 0) {
        text += fmt::format("{}{}", span.Seconds(), units.seconds);
    }
    // No part is written for a span of 0, a negative one, one under a second or one of exactly a
    // day; these take the clock's form, such as "00:00:00".
    return text.empty() ? ClockForm(span) : text;
}

void OfflineRewardScreenUIManager::HandleCreated() {
    rewardScreen = Object().Find<OfflineRewardScreen>();
    if (rewardScreen) {
        rewardScreen->ScreenShowing.Add(*this, &OfflineRewardScreenUIManager::UpdateUI);
    }
    if (claimButton) {
        claimButton->onClick.Add(*this, &OfflineRewardScreenUIManager::ApplyReward);
    }
}

void OfflineRewardScreenUIManager::HandleDestroyed() {
    // Tested again here, as the screen or the button may have been destroyed before this object.
    if (rewardScreen) {
        rewardScreen->ScreenShowing.Remove(*this, &OfflineRewardScreenUIManager::UpdateUI);
    }
    if (claimButton) {
        claimButton->onClick.Remove(*this, &OfflineRewardScreenUIManager::ApplyReward);
    }
}

void OfflineRewardScreenUIManager::UpdateUI() {
    SetInfoText();
    SetRewardDisplayers();
    AnimateFillBar();
}

std::string OfflineRewardScreenUIManager::TimeText(TimeSpan span) const {
    return FormatTimeSpan(
        span, {daysUnit.Translate(), hoursUnit.Translate(), minutesUnit.Translate(), secondsUnit.Translate()});
}

std::string OfflineRewardScreenUIManager::Highlighted(std::string text) const {
    return useCustomColorForDuration ? "<color=#" + HexOf(durationColor) + ">" + text + "</color>" : text;
}

void OfflineRewardScreenUIManager::SetInfoText() {
    if (!infoText) {
        return;
    }
    // The sentence changes once the ratio reaches 1, but either one is given both times to place.
    const LocalizedString& format = rewardScreen->OfflineRatio() >= 1 ? infoString_maxed : infoString_default;
    // A time's text ends in a blank, which has no place before the sentence's own punctuation.
    const auto inSentence = [this](TimeSpan span) { return Highlighted(std::string(Strings::Trim(TimeText(span)))); };
    infoText->SetText(format.Translate({{"DURATION", inSentence(rewardScreen->OfflineDuration())},
                                        {"MAXIMUM", inSentence(rewardScreen->GetMaxDuration())}}));
}

void OfflineRewardScreenUIManager::SetRewardDisplayers() {
    if (!rewardDisplayerParent || !rewardDisplayerTemplate) {
        return;
    }
    const float ratio = rewardScreen->OfflineRatio();
    const std::vector<Ref<OfflineReward>> rewards = rewardScreen->Rewards();
    for (const Ref<OfflineReward>& reward : rewards) {
        // A reward that would pay 0 gets no row, and so no flying icon on a claim either.
        if (reward->GetCount(ratio) > 0) {
            auto& row = Instantiate(*rewardDisplayerTemplate, rewardDisplayerParent.Get());
            row.SetData(reward, ratio);
            rewardDisplayers.emplace_back(row);
        }
    }
}

void OfflineRewardScreenUIManager::AnimateFillBar() {
    if (maxText) {
        maxText->SetText(maxString.Translate({{"DURATION", TimeText(rewardScreen->GetMaxDuration())}}));
    }
    if (fillBar) {
        // Restarted rather than started afresh, so that two fills do not move the bar at once.
        RestartRoutine(filling_, FillBar());
    }
}

Routine OfflineRewardScreenUIManager::FillBar() {
    // Hidden until the bar has come to rest, when its text is set before it appears.
    if (fillPopup) {
        fillPopup->SetActive(false);
    }
    const float ratio = rewardScreen->OfflineRatio();
    const double startTime = Time::PreciseNow();
    while (true) {
        // A fill of no duration is full at once.
        const float t = Math::Progress(static_cast<float>(Time::PreciseNow() - startTime), fillDuration);
        // Only the upper anchor moves. A curve value of 0.5 at a ratio of 0.8 puts the bar's right
        // edge at 0.4 of its parent's width.
        fillBar->Rect().SetAnchors(fillBar->Rect().AnchorMin(), {Math::Clamp01(fillCurve.Evaluate(t)) * ratio, 1});
        if (t >= 1) {
            break;
        }
        co_await NextFrame();
    }
    if (fillPopupText) {
        // The time shown stops at the longest paid one: 300 minutes away with a most of 120 read
        // as 2 hours.
        fillPopupText->SetText(TimeText(ratio >= 1 ? rewardScreen->GetMaxDuration() : rewardScreen->OfflineDuration()));
    }
    if (fillPopup) {
        fillPopup->SetActive(true);
    }
}

void OfflineRewardScreenUIManager::ApplyReward() {
    rewardScreen->ApplyReward();
    if (flyingObjectTemplate) {
        // The icons go beside this object under its parent, or inside this object when it has
        // none.
        SceneObject& parent = Object().Parent() ? *Object().Parent() : Object();
        for (const Ref<OfflineRewardDisplayer>& row : rewardDisplayers) {
            // A row destroyed since the screen was filled is passed over.
            if (row) {
                flyingObjectTemplate->Create(parent, row->Reward()->GetIcon(), kFlightStart, kFlightTarget);
            }
        }
    }
    rewardScreen->Hide();
}

}  // namespace Kit

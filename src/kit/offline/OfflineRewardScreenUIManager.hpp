#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

#include <string>
#include <vector>

class Button;
class Text;

namespace Kit {

class OfflineRewardDisplayer;
class OfflineRewardFlyingObject;
class OfflineRewardScreen;

/// The visible side of the offline reward, on the screen's object: as the screen is about to show it tells how long
/// the player was away, lists what each reward gives, and fills a bar up to the share of time that is paid. Its claim
/// button pays, sends the rewards' icons flying and hides the screen. Every part is optional.
class OfflineRewardScreenUIManager final : public Component {
public:
    /// The letters after each part of a time: "1h 30m ".
    struct TimeUnits {
        std::string days = "d";
        std::string hours = "h";
        std::string minutes = "m";
        std::string seconds = "s";
    };

    Ref<Button> claimButton;
    Ref<SceneObject> rewardDisplayerParent;
    /// A row's template.
    Ref<OfflineRewardDisplayer> rewardDisplayerTemplate;

    Ref<Text> infoText;
    /// "You have been offline for {[DURATION]} and have received earnings"
    LocalizedString infoString_default = "Kit/OfflineReward/Info";
    /// "You were offline for {[DURATION]}, but only received offline earnings for {[MAXIMUM]}"
    LocalizedString infoString_maxed = "Kit/OfflineReward/InfoMaxed";
    bool useCustomColorForDuration = false;
    Color durationColor;

    /// Its right edge is drawn to the share of the paid time.
    Ref<SceneObject> fillBar;
    Ref<Text> maxText;
    /// "Max {[DURATION]}"
    LocalizedString maxString = "Kit/OfflineReward/Max";
    Ref<SceneObject> fillPopup;
    Ref<Text> fillPopupText;
    float fillDuration = 0;
    AnimationCurve fillCurve;
    /// The terms of the letters of `FormatTimeSpan`.
    LocalizedString daysUnit = "Kit/OfflineReward/DaysUnit";
    LocalizedString hoursUnit = "Kit/OfflineReward/HoursUnit";
    LocalizedString minutesUnit = "Kit/OfflineReward/MinutesUnit";
    LocalizedString secondsUnit = "Kit/OfflineReward/SecondsUnit";

    /// A reward icon's template.
    Ref<OfflineRewardFlyingObject> flyingObjectTemplate;

    /// On the same object, found when created.
    Ref<OfflineRewardScreen> rewardScreen;
    /// The rows made so far.
    std::vector<Ref<OfflineRewardDisplayer>> rewardDisplayers;

    bool HasRewardDisplayerParent() const { return static_cast<bool>(rewardDisplayerParent); }
    bool HasInfoText() const { return static_cast<bool>(infoText); }

    /// Days (only beyond one whole day), hours, minutes and seconds, each that is above 0 followed by its letter and a
    /// blank, but for the seconds: "2d 3h ", "1h 30m ", "45s". A time with none of them, such as none at all or
    /// exactly one day, reads as the clock does: "00:00:00", "1.00:00:00".
    static std::string FormatTimeSpan(TimeSpan span, const TimeUnits& units);
    static std::string FormatTimeSpan(TimeSpan span) { return FormatTimeSpan(span, TimeUnits()); }

    void UpdateUI();
    void SetInfoText();
    void SetRewardDisplayers();
    void AnimateFillBar();
    /// The claim: pays, sends every row's icon flying from the middle of the screen to its top right, and hides it.
    void ApplyReward();

private:
    void HandleCreated() override;
    void HandleDestroyed() override;

    /// In the language shown.
    std::string TimeText(TimeSpan span) const;
    std::string Highlighted(std::string text) const;
    Routine FillBar();

    RoutineHandle filling_;
};

}  // namespace Kit

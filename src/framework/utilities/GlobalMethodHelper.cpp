/*
 * Turns durations and dates into short text, and such date text back into a date. The duration
 * styles choose their units by the size of the time and share two private formatters. Writing and
 * reading a date use one pattern, so text from one can be read by the other, down to the minute.
 */
#include "framework/utilities/GlobalMethodHelper.hpp"

#include "framework/utilities/MathUtilities.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Image.hpp"

#include <fmt/core.h>

namespace GlobalMethodHelper {

namespace {

constexpr std::string_view kDatePattern = "yyyy-MM-dd HH:mm";

// Days are counted in: 1 day and 2 hours give 26. Dividing whole ticks drops any started hour.
std::int64_t WholeHours(TimeSpan time) {
    return time.Ticks() / TimeSpan::kTicksPerHour;
}

std::string MinutesAndSeconds(TimeSpan time) {
    return fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
}

std::string HoursAndMinutes(TimeSpan time) {
    return fmt::format("{}h {}m", WholeHours(time), time.Minutes());
}

}  // namespace

std::string GetTime_ClockStyle(TimeSpan time) {
    const std::int64_t hours = WholeHours(time);
    return hours == 0 ? MinutesAndSeconds(time) : fmt::format("{:02}:{}", hours, MinutesAndSeconds(time));
}

// Only the two largest units are shown, so seconds disappear from one hour on.
std::string GetTime_Alphabet(TimeSpan time) {
    if (time.TotalHours() >= 1) {
        return HoursAndMinutes(time);
    }
    if (time.TotalMinutes() >= 1) {
        return fmt::format("{}m {}s", time.Minutes(), time.Seconds());
    }
    return fmt::format("{}s", time.Seconds());
}

std::string GetTime_Compact(TimeSpan time) {
    if (time.TotalDays() >= 1) {
        return fmt::format("{}d {}h", time.Days(), time.Hours());
    }
    return time.TotalHours() >= 1 ? HoursAndMinutes(time) : MinutesAndSeconds(time);
}

std::string GetDateStringFromDateTime(DateTime date) {
    return date.ToString(kDatePattern);
}

DateTime GetDateTimeFromString(std::string_view text) {
    return DateTime::ParseExact(Strings::Trim(text), kDatePattern).value_or(DateTime::MinValue());
}

Vector3 Bezier3(Vector3 a, Vector3 b, Vector3 c, float t) {
    return DrelkAssets::Utilities::MathUtilities::BezierLerp(a, b, c, t);
}

// The sprite has to be assigned before the native size is set, since that size comes from it.
// `newSprite` must not be null, as its pivot is read.
void ImageMethod_SetSpriteSizeAndPivot(Image& image, const Ref<Sprite>& newSprite, float scaleFactor) {
    image.sprite = newSprite;
    image.SetNativeSize();
    image.Object().SetLocalScale(scaleFactor);
    image.Rect().SetPivot(newSprite->pivot);
}

}  // namespace GlobalMethodHelper

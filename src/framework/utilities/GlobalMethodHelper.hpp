#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

class Image;
class Sprite;

/// The game's shared forms of remaining times and dates, and two small conveniences.
namespace GlobalMethodHelper {

/// "00:45" or "26:03:04".
std::string GetTime_ClockStyle(TimeSpan time);
/// "26h 3m", "59m 59s" or "45s".
std::string GetTime_Alphabet(TimeSpan time);
/// "2d 5h", "5h 3m" or "09:05".
std::string GetTime_Compact(TimeSpan time);

/// "2024-03-01 17:30": always Gregorian with ASCII digits, whatever the device's calendar.
std::string GetDateStringFromDateTime(DateTime date);
/// `DateTime::MinValue()` for a text that is not in that form.
DateTime GetDateTimeFromString(std::string_view text);

Vector3 Bezier3(Vector3 a, Vector3 b, Vector3 c, float t);
/// Shows a sprite at its own pixel size times `scaleFactor`, standing on its own pivot.
void ImageMethod_SetSpriteSizeAndPivot(Image& image, const Ref<Sprite>& newSprite, float scaleFactor);

}  // namespace GlobalMethodHelper

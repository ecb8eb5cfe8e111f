#pragma once

#include <string>
#include <string_view>

/// The little that text layout needs to know about characters.
namespace Unicode {

/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

bool IsRightToLeftLetter(char32_t character);
bool IsLeftToRightLetter(char32_t character);

/// Spaces at which a line may break; the no-break space is not one.
bool IsBreakingSpace(char32_t character);

/// Joiners and direction marks: they steer shaping and have no picture.
bool IsFormatControl(char32_t character);

/// Turns ASCII digits into Persian ones, except inside Latin words such as user names and ids.
void UsePersianDigits(std::u32string& text);

}  // namespace Unicode

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small text helpers. None depends on the device's locale.
namespace Strings {

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// The runs of text between blanks.
std::vector<std::string> Words(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);

// Each gives nothing unless the whole text is a number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Strings

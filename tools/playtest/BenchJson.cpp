/*
 * Times Json::Parse on generated texts of two shapes and two sizes each. A text is built in full
 * before the clock starts, then read repeatedly, and the quickest reading becomes one figure. The
 * number of values read back is checked against the number written, so a parser that drops entries
 * ends the run with an exception.
 */
#include "playtest/BenchJson.hpp"

#include "platform/storage/Json.hpp"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace {

/// Short texts are read again and again until this much time has passed, and the quickest reading counts.
constexpr double kLeastSecondsSpent = 0.5;
constexpr int kMostReadings = 20;

std::string ArrayOfRows(std::size_t count) {
    std::string text = "[";
    for (std::size_t row = 0; row < count; ++row) {
        text += fmt::format(R"({}{{"rank":{},"displayName":"Player {}","score":{},"avatarIndex":{},"frameIndex":{}}})",
                            row == 0 ? "" : ",", row + 1, row, count - row, row % 5, row % 3);
    }
    return text + "]";
}

// Numbers the keys so that no two are alike; a repeated key could leave fewer members than the
// size check expects. A count of 2 gives {"key0":0,"key1":1}.
std::string ObjectOfMembers(std::size_t count) {
    std::string text = "{";
    for (std::size_t member = 0; member < count; ++member) {
        text += fmt::format(R"({}"key{}":{})", member == 0 ? "" : ",", member, member);
    }
    return text + "}";
}

// Stops after kMostReadings readings or once the parsing time adds up to kLeastSecondsSpent,
// whichever comes first. A text that takes 0.2 seconds is read three times, since 0.4 is still
// below 0.5.
double QuickestReading(const std::string& text, std::size_t expectedSize) {
    using Clock = std::chrono::steady_clock;
    double quickest = 0;
    double spent = 0;
    for (int reading = 0; reading < kMostReadings && spent < kLeastSecondsSpent; ++reading) {
        const Clock::time_point start = Clock::now();
        const Json json = Json::Parse(text);
        // Taken before the size check and before json is destroyed, so neither counts.
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const std::size_t size = json.IsArray() ? json.AsArray().size() : json.AsObject().size();
        if (size != expectedSize) {
            throw std::logic_error(fmt::format("read {} values of {}", size, expectedSize));
        }
        // The first reading replaces the initial 0, which would otherwise win every comparison.
        quickest = reading == 0 ? seconds : std::min(quickest, seconds);
        spent += seconds;
    }
    return quickest;
}

}  // namespace

std::vector<JsonReadingFigure> MeasureJsonReading() {
    std::vector<JsonReadingFigure> figures;
    for (const std::size_t count : {10'000, 100'000}) {
        const std::string text = ArrayOfRows(count);
        figures.push_back({"objects in an array", count, text.size(), QuickestReading(text, count)});
    }
    for (const std::size_t count : {30'000, 100'000}) {
        const std::string text = ObjectOfMembers(count);
        figures.push_back({"members of an object", count, text.size(), QuickestReading(text, count)});
    }
    return figures;
}

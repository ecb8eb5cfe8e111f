/*
 * Joins an optional adjective, a first name and an optional number, with each optional part
 * decided by its own random draw.
 */
#include "framework/utilities/UsernameGenerator.hpp"

#include "framework/utilities/MathUtilities.hpp"
#include "platform/core/Log.hpp"

namespace DrelkAssets::Utilities {
namespace {

constexpr int kMostLeadingZeros = 2;

// The strict comparison means that a probability of 0 never happens, even on a draw of 0.
bool Happens(float probability) {
    return Random::Source().NextDouble() < probability;
}

}  // namespace

std::string UsernameGenerator::Generate() const {
    std::string name = Happens(adjectiveProbability) ? Random::Pick(adjectives->Value()) : "";
    name += Random::Pick(firstNames->Value());
    if (Happens(numberProbability)) {
        const int number = Random::Range(numberRange.x, numberRange.y + 1);
        // The width grows by 0 to 2, so 7 may appear as "7", "07" or "007".
        const int width = MathUtilities::Digits(number) + Random::Range(0, kMostLeadingZeros + 1);
        name += fmt::format("{:0{}}", number, width);
    }
    return name;
}

void UsernameGenerator::Test() const {
    Log::Info("Generated username: {}", Generate());
}

}  // namespace DrelkAssets::Utilities

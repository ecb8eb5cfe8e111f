#include "match3/powerups/combos/PowerupCombo_FlyingFlying.hpp"

#include "match3/powerups/flying/FlyingClearer.hpp"
#include "platform/core/Lists.hpp"

using FlyingClearerHelper::SignedAngle;

namespace {

constexpr int kClearerCount = 3;
constexpr float kSector = 360.0f / kClearerCount;

}  // namespace

Routine PowerupCombo_FlyingFlying::Apply_Internal(Grid&) {
    BlastOff();
    for (int i = 0; i < kClearerCount; ++i) {
        // The clearer keeps its creator alive.
        auto& clearer = dynamic_cast<FlyingClearer&>(CreatePowerup({ItemTypeEnum::FlyingClearer}, *cellB));
        clearer.Apply([this](FlightData& flight) { return AwaitFormation(flight); });
    }
    co_return;
}

Routine PowerupCombo_FlyingFlying::AwaitFormation(FlightData& flight) {
    flights_.push_back(&flight);
    if (Lists::Count(flights_) == kClearerCount) {
        SpreadFlights();
        flights_.clear();
        flightDatasModified = true;
    }
    co_await Until([this] { return flightDatasModified; });
}

void PowerupCombo_FlyingFlying::SpreadFlights() {
    const Vector3 origin = cellB->Position();
    const auto heading = [origin](const FlightData* flight) {
        return Math::Normalized(flight->targetPosition - origin);
    };

    Vector3 mean;
    for (const FlightData* flight : flights_) {
        mean += heading(flight);
    }
    mean = Math::Normalized(mean);
    if (origin.y > 0) {
        // In the upper half none may set out straight up, which would take it off the screen.
        mean = Math::RotationZ(kSector / 2 * Math::Sign(SignedAngle(mean, Math::kUp, Math::kForward))) * Math::kUp;
    }

    // The board lies flat before the camera, so the flights are ranked by how far they are off the mean to either side.
    std::ranges::stable_sort(flights_, {},
                             [&](const FlightData* flight) { return Math::Angle(heading(flight), mean); });
    float turn = 0;
    for (FlightData* flight : flights_) {
        flight->controlPoint = origin + Math::RotationZ(turn) * mean * glm::distance(flight->controlPoint, origin);
        flight->secondControlPoint = FlyingClearerHelper::GetSecondControlPoint(
            flight->startPosition, flight->targetPosition, flight->takeoffPosition, flight->controlPoint);
        turn += kSector;
    }
}

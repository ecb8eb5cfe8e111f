#pragma once

#include "match3/powerups/combos/PowerupCombo.hpp"
#include "match3/powerups/flying/FlyingClearerHelper.hpp"

/// Two pinwheels become three, which set out in three directions. The combo is over as soon as they are made.
class PowerupCombo_FlyingFlying final : public PowerupCombo {
    using FlightData = FlyingClearerHelper::FlightData;

    Routine Apply_Internal(Grid& grid) override;
    /// Holds a clearer back until all of them know where they are going.
    Routine AwaitFormation(FlightData& flight);
    void SpreadFlights();

    /// Each lies in the routine of a clearer that is waiting in `AwaitFormation`.
    std::vector<FlightData*> flights_;
    bool flightDatasModified = false;
};

#pragma once

namespace BoosterManager {

/// From the tap on any booster's button to the end of its effect. The board takes no input meanwhile.
bool IsBoosterRunning();

}  // namespace BoosterManager

#pragma once

#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/scene/Component.hpp"

class Image;

namespace Kit {

/// The loading scene's guide: as it starts, it loads the level being played. `LoadScene` loads it over a few frames
/// instead, with a bar that creeps after the load's progress.
class Loading final : public Component {
public:
    /// Its fill shows the progress.
    Ref<Image> loadingBar;

    /// Loads the level's scene with its opening held back, moves the bar on by at least `kCreep` a frame without ever
    /// passing the load, and once the load waits to open, fills the bar and opens the scene a second later.
    Routine LoadScene();

    static constexpr float kCreep = 0.006f;
    static constexpr float kHoldBeforeOpening = 1;

private:
    void HandleStarted() override;
    void ShowProgress(float share);
};

}  // namespace Kit

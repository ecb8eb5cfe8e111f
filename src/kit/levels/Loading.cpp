/*
 * Loads the current level's scene, plainly at the start or through LoadScene, which drives a bar
 * and opens the scene itself.
 */
#include "kit/levels/Loading.hpp"

#include "kit/levels/LevelManager.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>

namespace Kit {

namespace {

/// Less of a gap than this is not worth moving the bar for.
constexpr float kLeastGap = 0.01f;

}  // namespace

void Loading::HandleStarted() {
    LevelManager::LoadLevel();
}

Routine Loading::LoadScene() {
    const std::shared_ptr<SceneLoad> load = LevelManager::LoadLevelAsync();
    if (!load) {
        co_return;
    }
    // Held back so that the scene does not open before the bar is full.
    load->allowSceneActivation = false;
    float lastProgress = 0;
    while (!load->IsDone()) {
        const float progress = load->Progress();
        if (progress - lastProgress > kLeastGap) {
            // With the bar at 0 and the load at 0.5, the step by share is 0.003 and the least step
            // 0.006, so the bar goes to 0.006.
            lastProgress =
                std::min(progress, std::max(lastProgress + (progress - lastProgress) * kCreep, lastProgress + kCreep));
            ShowProgress(lastProgress);
        } else if (progress >= SceneLoad::kReadyProgress) {
            ShowProgress(1);
            co_await Seconds(kHoldBeforeOpening);
            load->allowSceneActivation = true;
        }
        co_await EndOfFrame();
    }
}

void Loading::ShowProgress(float share) {
    if (loadingBar) {
        loadingBar->fillAmount = share;
    }
}

}  // namespace Kit

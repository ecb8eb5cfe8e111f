/*
 * Loads a scene behind an overlay whose bar is paced by time and only partly by the real load.
 * RefreshStart resets the bar and starts Load, which calls FakeLoading each frame and holds the
 * new scene back until both the bar and the load are ready. Fade runs beside it in a routine of
 * its own.
 */
#include "home/loading/LoadingScene.hpp"

#include "framework/values/ScriptableEvent.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"

namespace {

constexpr float kCreepShare = 0.1f;
constexpr float kFullEnough = 0.95f;
// The bar is drawn this far ahead of the count, so it looks full at 0.9, before `kFullEnough` is
// passed.
constexpr float kBarLead = 0.1f;
constexpr float kLeastShown = 0.05f;
constexpr float kFadeSpeed = 2;

}  // namespace

void LoadingScene::ForceSceneActivation(std::string scene, bool isFadeIn) {
    sceneName = std::move(scene);
    Object().SetActive(true);
    if (LoadingEvent) {
        LoadingEvent->Invoke();
    }
    // Restarted, not added, as two fades at once would both write the opacity.
    RestartRoutine(fade_, Fade(isFadeIn));
    if (!hasStartPermission) {
        hasStartPermission = true;
        RefreshStart();
    }
}

void LoadingScene::HandleStarted() {
    // A request may have started the load before this runs; a second one must not follow.
    if (!isLoading && hasStartPermission) {
        RefreshStart();
    }
}

void LoadingScene::RefreshStart() {
    fillPerc_current = 0;
    fillBarWidth = fillBar->Rect().Width();
    RefreshFillBar(0);
    time_start = Time::Now();
    StartRoutine(Load());
}

Routine LoadingScene::Load() {
    isLoading = true;
    const auto load = Scenes::LoadAsync(sceneName);
    load->allowSceneActivation = false;
    while (!load->IsDone()) {
        FakeLoading(load->Progress());
        load->allowSceneActivation = isFakeDone && load->Progress() >= SceneLoad::kReadyProgress;
        co_await NextFrame();
    }
    isLoading = false;
}

// With the default steps and speed, the count reaches 0.4 after about 0.67 s and creeps to 0.43 by
// 1.2 s, then makes for 0.7 and creeps to 0.73 by 2.2 s. Once the steps are used up, it grows only
// when the real load is ready, so the scene is held for some 2.6 s at least.
void LoadingScene::FakeLoading(float realProgress) {
    const float growth = Time::Delta() * fillSpeed;
    if (loadingDataList.empty()) {
        fillPerc_current += realProgress >= SceneLoad::kReadyProgress ? growth : 0;
    } else if (const LoadingDataClass step = loadingDataList.front(); step.time > Time::Now() - time_start) {
        fillPerc_current += fillPerc_current < step.percentage ? growth : growth * kCreepShare;
    } else {
        loadingDataList.erase(loadingDataList.begin());
    }
    isFakeDone = fillPerc_current > kFullEnough;
    RefreshFillBar(fillPerc_current + kBarLead);
}

void LoadingScene::RefreshFillBar(float value) {
    fillBar->fillAmount = Math::Clamp(value, kLeastShown, 1);
    // The filled area ends where the filling does, so that what rides on it leads the way.
    const float unfilled = fillBarWidth * (1 - fillBar->fillAmount);
    // For a bar 200 wide and a quarter full, 150 is unfilled: the area's left edge moves in by 150
    // if the bar fills to the left, otherwise its right edge does.
    if (fillBar->fillDirection == FillDirection::RightToLeft) {
        fillAreaRect->Rect().SetOffsetMin({unfilled, 0});
    } else {
        fillAreaRect->Rect().SetOffsetMax({-unfilled, 0});
    }
}

// Without a fade-in the opacity starts at 1 and the loop never runs. With one, the loop ends only
// when the curve gives 1 or more, so the curve has to get there.
Routine LoadingScene::Fade(bool isFadeIn) {
    _canvasGroup->alpha = isFadeIn ? 0 : 1;
    for (float passed = 0; _canvasGroup->alpha < 1; passed += kFadeSpeed * Time::Delta()) {
        _canvasGroup->alpha = fadeInCurve.Evaluate(passed);
        co_await NextFrame();
    }
}

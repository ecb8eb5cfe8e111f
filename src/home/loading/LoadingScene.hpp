#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class CanvasGroup;
class Image;
class ScriptableEvent;

/// Until `time` seconds into a load the bar makes for `percentage`, and only creeps once it is there.
struct LoadingDataClass {
    float percentage = 0;
    float time = 0;
};

/// The overlay that covers a change of scene. Its bar follows fixed steps, so that a short load still shows progress,
/// and the new scene takes over only when the bar is nearly full. It ends with its scene.
class LoadingScene : public Component {
public:
    std::string sceneName;
    Ref<Image> fillBar;
    /// Its leading edge, on the side that the filling grows towards, follows the end of the filling.
    Ref<SceneObject> fillAreaRect;
    std::vector<LoadingDataClass> loadingDataList{{0.4f, 1.2f}, {0.7f, 2.2f}};
    float fillSpeed = 0.6f;
    /// The opacity over time, run at double speed.
    AnimationCurve fadeInCurve;
    Ref<CanvasGroup> _canvasGroup;
    /// With it the overlay loads `sceneName` as soon as it runs; without, it waits to be asked.
    bool hasStartPermission = true;
    /// Optional; raised on every request.
    Ref<ScriptableEvent> LoadingEvent;

    /// Shows the overlay and loads the scene. A load that is under way keeps its own scene.
    void ForceSceneActivation(std::string scene, bool isFadeIn);
    bool IsLoading() const { return isLoading; }

    void HandleStarted() override;

private:
    void RefreshStart();
    Routine Load();
    void FakeLoading(float realProgress);
    void RefreshFillBar(float value);
    Routine Fade(bool isFadeIn);

    RoutineHandle fade_;
    float time_start = 0;
    float fillPerc_current = 0;
    float fillBarWidth = 0;
    bool isFakeDone = false;
    bool isLoading = false;
};

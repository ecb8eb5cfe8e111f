#pragma once

#include "match3/obstacles/Toaster.hpp"
#include "match3/presentation/graphics/GridContentGraphicManager.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

class Animator;

class ToasterGraphic final : public ObstacleGraphic<Toaster> {
public:
    using ToastCallback = std::function<void(Vector3 position)>;

    Ref<LevelTarget_Toaster> target;
    /// With the states "Hit" and "Finish".
    Ref<Animator> anim;
    /// Where the toast sets off from.
    Ref<SceneObject> letterPoint;

    /// Pops a toast, and calls back when it is out. While one is on its way out, the next is called back at once.
    void AnimateExplode(ToastCallback onFinished);

    // Animation events.
    void CollectLetter();
    void AnimationEnd() { toaster->SetOnTop(false); }

    void HandleEnabled() override;

private:
    void Apply_Internal(Toaster& content) override;
    void TargetCompletedEventHandler();

    ToastCallback animFinishCallback;
    Ref<Toaster> toaster;
    bool isAnimating = false;
};

class ToasterGraphicManager final : public GridContentGraphicManager<Toaster, ToasterGraphic> {
    ToasterGraphic& GetCurrentGraphics() override { return gridContentGraphicProvider->GetToasterGraphic(); }
};

/*
 * Shows an area's clouds, lock and progress bar, all refreshed from the area's state whenever it
 * or the area before it changes. The first refresh sets the clouds without animation; later ones
 * start a routine per cloud when the area opens. Taps that do not open the area make the clouds
 * bounce.
 */
#include "merge/areas/MergeArea_Graphic.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "framework/toasts/ToastManager.hpp"
#include "merge/areas/MergeArea.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr float kShortestCloudDelay = 0.05f;
constexpr float kLongestDisappearDelay = 0.35f;
constexpr float kDisappearDuration = 1;
constexpr float kDisappearGrowthRate = 1;
constexpr float kDisappearRiseSpeed = 0.5f;
constexpr float kLongestBounceDelay = 0.25f;
constexpr float kBounceDuration = 0.6f;

}  // namespace

void MergeArea_Graphic::HandleCreated() {
    mergeArea->OnChangeStateEvent.Add(*this, &MergeArea_Graphic::RefreshGraphic);
    if (MergeArea* previous = mergeArea->GetAreaLockPrevious()) {
        // The bar counts the stars' progress in the earlier areas, so their changes must redraw it
        // too.
        previous->OnChangeStateEvent.Add(*this, &MergeArea_Graphic::RefreshGraphic);
    }
    mergeArea->OnCloudClickEvent.Add(*this, &MergeArea_Graphic::OnCloudClick);
    // Listed once: a cloud added to the parent later would neither bounce nor lift.
    allCloudTranforms.assign(cloudParentObject->Children().begin(), cloudParentObject->Children().end());
}

void MergeArea_Graphic::RefreshGraphic() {
    RefreshCloud();
    RefreshLock();
    if (mergeArea->IsAreaState_ReadyToOpen()) {
        _animator->PlayUnlessCurrent("LockBounce");
    }
}

void MergeArea_Graphic::RefreshCloud() {
    // An area that was already open at the first refresh just has its clouds hidden, with no
    // lifting and no onCloudsLifting.
    if (GraphicRefreshedCount++ == 0) {
        cloudParentObject->SetActive(mergeArea->IsLock());
    } else if (cloudParentObject->IsActiveSelf() && mergeArea->IsOpened() && !areCloudsLifting_) {
        // The parent object stays active while its clouds vanish one by one, so without this flag
        // each later refresh would start the routines again.
        areCloudsLifting_ = true;
        for (const auto& cloud : allCloudTranforms) {
            StartRoutine(Disappear(cloud));
        }
        onCloudsLifting.Raise();
    }
}

void MergeArea_Graphic::RefreshLock() {
    lockObject->SetActive(mergeArea->IsAreaState_FillLockProgress());
    if (!lockObject->IsActiveSelf()) {
        return;
    }
    const int total = mergeArea->GetAreaLock_totalPrevious();
    // Only the area directly before is asked for open locks; those further back count as filled.
    // With 3 and 4 locks in the two earlier areas and 2 of the nearer one's left, the bar reads
    // 5/7.
    const int done = total - mergeArea->GetAreaLock_remainPrevious();
    barText->SetText(fmt::format("{0}/{1}", done, total));
    barImage->fillAmount = Math::Progress(done, total);
    if (mergeArea->IsAreaState_ReadyToOpen()) {
        lockIconImage->sprite = lockSprite_readyToOpen;
    }
}

void MergeArea_Graphic::OnCloudClick() {
    // With the lock on show, the player already sees what is missing, so the clouds only bounce.
    if (!mergeArea->IsAreaState_FillLockProgress()) {
        ToastManager::TryShowToast(lockedToast);
        PlayAudio_LockedCloudClick();
    }
    for (const auto& cloud : allCloudTranforms) {
        StartRoutine(Bounce(cloud));
    }
}

void MergeArea_Graphic::PlayAudio_LockedCloudClick() {
    audioLockedCloudClick->Play_Flat();
}

Routine MergeArea_Graphic::Disappear(Ref<SceneObject> cloud) {
    Log::Info("RefreshCloud Disappearcloud");
    const Ref<Image> image = cloud->Get<Image>();
    // The cells below are in play from now on.
    image->raycastTarget = false;
    // A random wait for each cloud keeps them from leaving all at once.
    co_await Seconds(Random::Cosmetic().Range(kShortestCloudDelay, kLongestDisappearDelay));
    // Halfway through, a cloud has half its alpha, has grown by about 0.5 and has risen by about
    // 0.25.
    for (float elapsed = 0; elapsed < kDisappearDuration; elapsed += Time::Delta()) {
        image->SetAlpha(1 - elapsed / kDisappearDuration);
        cloud->SetLocalScale(cloud->LocalScale() + kDisappearGrowthRate * Time::Delta());
        cloud->SetLocalPosition(cloud->LocalPosition() + Math::kUp * kDisappearRiseSpeed * Time::Delta());
        co_await NextFrame();
    }
    // The last frame leaves a trace of alpha, since the loop ends before it sets 0; deactivating
    // the cloud removes it.
    cloud->SetActive(false);
}

Routine MergeArea_Graphic::Bounce(Ref<SceneObject> cloud) {
    co_await Seconds(Random::Cosmetic().Range(kShortestCloudDelay, kLongestBounceDelay));
    float elapsed = 0;
    while (elapsed < kBounceDuration) {
        // Time advances before the curve is read, so the last pass reads it at 1 or slightly
        // beyond and the cloud ends on the curve's final scale.
        elapsed += Time::Delta();
        cloud->SetLocalScale(cloudScaleCurve.Evaluate(elapsed / kBounceDuration));
        co_await NextFrame();
    }
}

void MergeArea_Graphic::PresetLayer() {
    Object().Get<Canvas>().sortingOrder = layerHolder->layerCloud;
    lockCanvas->sortingOrder = layerHolder->layerCloudLock;
}

void MergeArea_Graphic::Editor_SortClouds() {
    std::vector<SceneObject*> clouds = cloudParentObject->Children();
    // Negating y puts the highest cloud first. Moving each one to the end in turn repeats that
    // order among the siblings, so the lowest cloud comes last; equal heights keep their order.
    std::ranges::stable_sort(clouds, {}, [](const SceneObject* cloud) { return -cloud->Position().y; });
    for (SceneObject* cloud : clouds) {
        cloud->SetAsLastSibling();
    }
}

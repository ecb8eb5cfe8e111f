/*
 * Builds a short-lived bubble of reward icons and closes it again on a touch outside. ShowReward
 * replaces the earlier bubble, then parents, places and fills the new one. Show picks the side,
 * sizes the background and lays out the icons, and HandleFrame watches for the closing touch.
 */
#include "home/rewards/RewardPreviewMaster.hpp"

#include "home/rewards/RewardFlyEnum.hpp"
#include "home/rewards/RewardMaster_FlyObjectPref.hpp"
#include "home/views/Children.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ScreenPoints.hpp"

void RewardPreviewDisplayer::HandleCreated() {
    canvas->sortingOrder = layerHolder->layerRewardPreviewDisplayer;
}

void RewardPreviewDisplayer::Show(const std::vector<ShopResourceClass>& rewards) {
    if (rewards.empty()) {
        return;
    }
    TurnTowardsScreenMiddle();

    UiRect& background = bgRect->Rect();
    // The stride counts one gap per icon, so the last gap is taken off again: with sides 10, icons
    // 100 and gaps 20, three icons give 20 + 360 - 20 = 360.
    const float stride = rewardIconWidth + betweenIconsSpace;
    background.SetSize({sideSpace * 2 + stride * Lists::Count(rewards) - betweenIconsSpace, background.Height()});

    // This multiplies the present scale, so it counts on one Show per bubble.
    rewardParent->SetLocalScale(rewardParent->LocalScale() * rewardScaleFactor);
    DestroyChildren(*rewardParent);
    // Icons are placed by their centres, hence the half width.
    float x = background.Bounds().min.x + sideSpace + rewardIconWidth / 2;
    for (const ShopResourceClass& reward : rewards) {
        flyObjectPref->Create(rewardParent.Get())
            .SetInfo_IdleInPos(reward, bgRect->TransformPoint({x, 0, 0}), RewardFlyEnum::None);
        x += stride;
    }
}

void RewardPreviewDisplayer::TurnTowardsScreenMiddle() {
    const Camera* camera = Camera::Main();
    const bool opensBelow = camera && camera->WorldToViewportPoint(Object().Position()).y > 0.5f;
    for (SceneObject* part : {&*bgRect, &*pointerTransform}) {
        Vector3 position = part->LocalPosition();
        // The absolute value makes the result independent of the sign set in the template.
        position.y = opensBelow ? -std::abs(position.y) : std::abs(position.y);
        part->SetLocalPosition(position);
    }
    pointerTransform->SetLocalAngle(opensBelow ? 0 : 180);
}

void RewardPreviewDisplayer::HandleFrame() {
    if (Input::TouchCount() == 0) {
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began && !ScreenPoints::IsInside(*bgRect, touch.position, canvas->EventCamera())) {
        Object().Destroy();
    }
}

void RewardPreviewMaster::HandleCreated() {
    if (!Instance) {
        Instance = *this;
    }
}

void RewardPreviewMaster::ShowReward(SceneObject& parent, Vector3 position,
                                     const std::vector<ShopResourceClass>& resources) {
    if (_currentRewardPreviewDisplayer) {
        _currentRewardPreviewDisplayer->Object().Destroy();
    }
    RewardPreviewDisplayer& preview = Instantiate(*rewardPreviewDisplayerPref, &Object());
    _currentRewardPreviewDisplayer = preview;
    preview.Object().SetParent(parent);
    // The position must be set before Show, which reads it to choose the side.
    preview.Object().SetPosition(position);
    preview.Show(resources);
}

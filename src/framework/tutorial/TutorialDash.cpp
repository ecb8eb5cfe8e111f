/*
 * Stretches a holder between two objects each frame and adapts the texture's tiling, so that a
 * longer line gets more dashes rather than longer ones. The line is hidden while either end is
 * missing or the distance is out of range, and it does not scroll then.
 */
#include "framework/tutorial/TutorialDash.hpp"

#include "platform/render/Renderer.hpp"

namespace DrelkAssets::Tutorial {

TutorialDash& TutorialDash::Create(SceneObject& start, SceneObject& finish) {
    auto& dash = Get<TutorialDash>();
    dash.SetStartPoint(&start);
    dash.SetFinishPoint(&finish);
    return dash;
}

void TutorialDash::SetStartPoint(SceneObject* point) {
    _startPoint = point;
    UpdateLine();
}

void TutorialDash::SetFinishPoint(SceneObject* point) {
    _finishPoint = point;
    UpdateLine();
}

void TutorialDash::UpdateLine() {
    if (!_startPoint || !_finishPoint) {
        dashHolder->SetActive(false);
        return;
    }
    const Vector3 start = _startPoint->Position();
    const Vector3 span = _finishPoint->Position() - start;
    const float distance = glm::length(span);
    dashHolder->SetActive(distance >= minDistance && distance <= maxDistance);
    if (!dashHolder->IsActiveSelf()) {
        return;
    }
    dashHolder->SetPosition(start + span * 0.5f + Math::kUp * yPosDash);
    dashHolder->SetRotation(Math::LookRotation(span));
    // Width and height stay as they are; z becomes the distance, which fits a holder one unit
    // long.
    dashHolder->SetLocalScale({Vector2(dashHolder->LocalScale()), distance});
    dashRenderer->Object().SetLocalScale({scale, 1, 1});

    MaterialProperties& look = dashRenderer->overrides;
    look.SetTextureTiling(Property::kMainTex, {look.TextureTiling().x, -distance / scale});
    // Builds on the last offset, so every visible update moves the dashes one step.
    look.SetTextureOffset(Property::kMainTex, look.TextureOffset() - Vector2(0, scrollSpeed));
}

}  // namespace DrelkAssets::Tutorial

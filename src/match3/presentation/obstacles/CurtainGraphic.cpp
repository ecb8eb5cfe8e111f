/*
 * Fits cloth, rail, guides and rope to a curtain's rectangle, shows its colour and count, and
 * plays its opening. Apply_Internal hooks AnimateClear into the curtain's BeforeClear and loads
 * size, colour and count; later changes come through the curtain's events. The opening waits for
 * the last rope push, shakes and drops the rope, gathers the cloth and only then calls back. What
 * it squashes, fades or hides, UpdateSizeAndPosition restores for the next use.
 */
#include "match3/presentation/obstacles/CurtainGraphic.hpp"

#include "framework/routines/ConcurrentRoutineRunner.hpp"
#include "framework/routines/OverTime.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "match3/presentation/obstacles/CurtainLayout.hpp"
#include "match3/presentation/obstacles/CurtainParticle.hpp"
#include "match3/presentation/rope/Rope.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/text/Text.hpp"

using DrelkAssets::Utilities::ConcurrentRoutineRunner;

void CurtainGraphic::Apply_Internal(Curtain& content) {
    curtain = content;
    content.BeforeClear = std::bind_front(&CurtainGraphic::AnimateClear, this);
    content.FlyingLevelTargetTarget = center;
    Listen(content.ColorGroupSet, &CurtainGraphic::LoadColorGroup);
    Listen(content.CountChanged, &CurtainGraphic::OnCountChanged);
    Listen(content.RectangleFound, &CurtainGraphic::UpdateSizeAndPosition);
    // Sizing comes first because it hangs the rope, whose last node LoadCount pushes.
    UpdateSizeAndPosition();
    LoadColorGroup();
    LoadCount();
}

void CurtainGraphic::Unapply_Internal(Curtain& content) {
    ObstacleGraphic::Unapply_Internal(content);
    curtain = nullptr;
    // This callback and the target below lead into this graphic, so the curtain must not keep them
    // once the two are parted.
    content.BeforeClear = nullptr;
    content.FlyingLevelTargetTarget = content.Object();
}

void CurtainGraphic::HandleDisabled() {
    ObstacleGraphic::HandleDisabled();
    // The guides are pooled objects of their own and have to be handed back when the graphic goes.
    ReturnRailGuides();
}

void CurtainGraphic::SetOffsets(Vector2Int newTopLeft, Vector2Int newBottomRight) {
    if (newTopLeft != offsetTopLeft || newBottomRight != offsetBottomRight) {
        // Stored even while there is no rectangle to measure; the next sizing that succeeds uses
        // them.
        offsetTopLeft = newTopLeft;
        offsetBottomRight = newBottomRight;
        UpdateSizeAndPosition();
    }
}

void CurtainGraphic::UpdateSizeAndPosition() {
    // The layout needs the end cell. If it is not known yet, RectangleFound brings another call.
    if (!curtain || !curtain->EndCell()) {
        return;
    }
    const CurtainLayout layout(*curtain, offsetTopLeft, offsetBottomRight);
    // GatherCloth leaves the cloth squashed along x.
    cloth->Object().SetLocalScale(1);
    cloth->size = layout.size;
    topLeft->SetPosition(layout.topLeft);
    center->SetPosition(layout.center);
    rail->size.x = layout.extent.x;
    PlaceRailGuides(layout);
    HangRope(layout);
    colorDisplayer->Object().Parent()->SetPosition(layout.center);
    if (countText) {
        // AnimateClear has faded the text to 0 if this graphic has opened before.
        countText->color.a = 1;
    }
    for (const Ref<ParticleSystem>& particles : {ropeParticle, colorDisplayerParticle}) {
        if (particles) {
            particles->Object().SetParent(curtain->Object().Parent());
        }
    }
}

void CurtainGraphic::PlaceRailGuides(const CurtainLayout& layout) {
    ReturnRailGuides();
    Vector3 middle = rail->Object().Position();
    middle.x = layout.center.x;
    centerRailGuide->SetActive(true);
    centerRailGuide->SetPosition(middle);

    // Adds pairs one cell further out each time and stops short of the edges. A width of 3 or 4
    // gets one pair, a width of 5 gets two; the middle guide is separate.
    for (int cells = 1; 2 * cells < layout.size.x; ++cells) {
        for (const int side : {cells, -cells}) {
            SceneObject& guide =
                railGuideTemplate->Get<PooledComponent>(&rail->Object(), /*resetTransform=*/true).Object();
            guide.SetLocalScale(1);
            guide.SetPosition(middle + layout.right * layout.cellSize.x * static_cast<float>(side));
            railGuides.emplace_back(guide);
        }
    }
}

void CurtainGraphic::ReturnRailGuides() {
    // The list is emptied before the loop, so a second call finds nothing to return.
    for (const Ref<SceneObject>& guide : std::exchange(railGuides, {})) {
        if (guide) {
            guide->SetActive(false);
        }
    }
}

void CurtainGraphic::HangRope(const CurtainLayout& layout) {
    rope->Initialize(layout.extent.y / 2);
    // The constraint holds the guide and reads its position whenever it is evaluated, so the top
    // node follows the guide.
    rope->SetConstraint(0, Rope::NodeConstraint([guide = centerRailGuide] { return guide->Position(); }));
}

void CurtainGraphic::LoadColorGroup() {
    using namespace Match3::ColorUtility;
    colorDisplayer->sprite = ByCount::At(colorSprites, GetColorIndex(GetFirstColor(curtain->ColorGroup())));
}

void CurtainGraphic::LoadCount() {
    if (countText) {
        countText->text = std::to_string(curtain->Count());
    }
    // The rope has no nodes until a sizing has succeeded, and then there is nothing to push.
    if (!rope->Nodes().empty()) {
        // The handle is kept so that AnimateClear can wait for this push.
        RestartRoutine(pendingRopePush_, countChangedRopePush.Apply(rope->GetNode(rope->TotalNodes() - 1)));
    }
}

void CurtainGraphic::OnCountChanged() {
    LoadCount();
    // A curtain that comes back from its pool gets its count before it gets its cell.
    if (!countChangedParticleTemplate || !curtain->GridCell()) {
        return;
    }
    const float interval = countChangedParticleTemplate->Object().Get<ParticleSystem>().settings.duration;
    // At most one burst per particle duration: at 0.5 seconds, changes at 10.0, 10.2 and 10.6
    // spawn at 10.0 and 10.6.
    if (Time::Now() - lastCountChangedParticleTime >= interval) {
        SpawnOnColorDisplayer(countChangedParticleTemplate);
        lastCountChangedParticleTime = Time::Now();
    }
}

void CurtainGraphic::SpawnOnColorDisplayer(const FxProvider::Particle& particle) const {
    if (particle) {
        SceneObject& displayer = colorDisplayer->Object();
        // Cancels the scale inherited from the displayer: a world scale of 2 gives a local scale
        // of 0.5.
        particle->Create_Parented(displayer).Object().SetLocalScale(1.0f / displayer.WorldScale());
    }
}

void CurtainGraphic::HandleLateFrame() {
    const std::vector<Rope::VerletNode>& nodes = rope->Nodes();
    // The direction of the rope's end takes two nodes.
    if (nodes.size() < 2) {
        return;
    }
    const Vector2 end = nodes.back().position;
    // Points from the end back up the rope, so a rope that hangs straight down gives an angle of
    // 0.
    const Vector2 alongRope = nodes[nodes.size() - 2].position - end;
    const float lean = Math::Clamp(Math::SignedAngle(Math::kUp, alongRope), -maxRopeEndRotation, maxRopeEndRotation);
    const float angle = Math::SignedAngle(Math::kUp, ropeEnd->Up());
    ropeEnd->SetPosition({end, 0});
    // The position follows the rope at once, but the turn is limited: at 90 degrees a second and a
    // frame of 0.02 seconds, it is at most 1.8 degrees.
    ropeEnd->SetRotation(Math::RotationZ(Math::MoveTowards(angle, lean, ropeEndRotationSpeed * Time::Delta())));
}

Routine CurtainGraphic::AnimateClear(Action onFinished) {
    if (countText) {
        // Not awaited, so the text fades while the rope is still moving.
        StartRoutine(OverTime(countTextFadeOutDuration, [this, alpha = countText->color.a](float time) {
            countText->color.a = alpha * (1 - time);
        }));
    }
    // Lets the nudge of the last piece finish before the shake begins.
    co_await pendingRopePush_;
    SpawnOnColorDisplayer(openingParticleTemplate);
    co_await ShakeRope();
    if (openDelay > 0) {
        co_await Seconds(openDelay);
    }
    DropRope();
    co_await GatherCloth();
    if (particleTemplate) {
        // Needs the curtain, which Unapply_Internal sets to null, so it comes before the callback
        // that lets the clearing go on.
        particleTemplate->Create(*curtain, offsetTopLeft, offsetBottomRight);
    }
    onFinished();
}

Routine CurtainGraphic::ShakeRope() {
    std::vector<Routine> pushes;
    for (int i = 0; i < rope->TotalNodes(); ++i) {
        const float alongRope = static_cast<float>(i) / static_cast<float>(rope->TotalNodes());
        // A copy, so that scaling the magnitude leaves the configured push as it is. With four
        // nodes the curve is read at 0, 0.25, 0.5 and 0.75.
        Rope::Push push = openCurtainRopePush;
        push.magnitude *= openCurtainRopePushMultiplierOverLength.Evaluate(alongRope);
        pushes.push_back(push.Apply(rope->GetNode(i)));
    }
    return ConcurrentRoutineRunner::RunConcurrentRoutines(this, std::move(pushes));
}

/// The rope and its end hang below the middle guide, and vanish with it. Particles fall in their place.
void CurtainGraphic::DropRope() {
    if (ropeParticle) {
        ropeParticle->Clear();
        ropeParticle->Play();
        for (const Rope::VerletNode& node : rope->Nodes()) {
            ropeParticle->EmitAt({node.position, 0});
        }
    }
    if (colorDisplayerParticle) {
        colorDisplayerParticle->Clear();
        colorDisplayerParticle->Play();
        // Set before emitting, so that the falling particle shows the colour the displayer has
        // now.
        colorDisplayerParticle->settings.sprites = {colorDisplayer->sprite};
        colorDisplayerParticle->EmitAt(colorDisplayer->Object().Position());
    }
    // PlaceRailGuides turns it on again.
    centerRailGuide->SetActive(false);
}

Routine CurtainGraphic::GatherCloth() {
    std::vector<Vector3> starts;
    for (const Ref<SceneObject>& guide : railGuides) {
        starts.push_back(guide->Position());
    }
    // The cloth keeps its size and is scaled instead: a width of 4 and a target of 1 give 0.25.
    const float gatheredScale = targetClothWidth / cloth->size.x;
    // Half the target width to the right of the corner, the middle of the gathered cloth.
    const Vector3 gatheredPlace = topLeft->Position() + curtain->GridCell()->Grid().Right() * targetClothWidth / 2.0f;

    return OverTime(openDuration, [=, this](float time) {
        cloth->Object().SetLocalScale({Math::Lerp(1.0f, gatheredScale, time), 1, 1});
        // Starts and guides are matched by index, so the guides must not be placed anew while this
        // runs.
        for (std::size_t i = 0; i < starts.size(); ++i) {
            railGuides[i]->SetPosition(Math::Lerp(starts[i], gatheredPlace, time));
        }
    });
}

#include "content/sample/OrchardControls.hpp"

#include "platform/input/Input.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"

namespace SampleScenes {

namespace {

/// How far a finger moves before its touch counts as a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.03f;
/// The share of the way from the ball's speed to the finger's that each frame of a drag makes up, so that the ball
/// follows the finger's sweep, not each twitch of it.
constexpr float kPushShare = 0.5f;

/// Where the finger points: on the first solid thing under it, unless that thing moves; else on the level of the
/// ground, or nowhere if it points above the horizon.
std::optional<Vector3> GroundUnder(const Camera& camera, Vector2 screenPoint) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    if (const auto hit = Physics::Raycast(ray, 200); hit && !hit->collider->Object().FindInParents<RigidBody>()) {
        return hit->point;
    }
    if (ray.direction.y >= 0) {
        return std::nullopt;
    }
    return ray.PointAt(-ray.origin.y / ray.direction.y);
}

}  // namespace

void FollowCamera::HandleStarted() {
    if (target) {
        Object().SetPosition(target->Position() + offset);
        Object().SetRotation(Math::LookRotation(target->Position() + lookAhead - Object().Position()));
    }
}

void FollowCamera::HandleLateFrame() {
    if (!target) {
        return;
    }
    const Vector3 wanted = target->Position() + offset;
    Object().SetPosition(Math::SmoothDamp(Object().Position(), wanted, velocity_, smoothTime, Time::Delta()));
    Object().SetRotation(Math::LookRotation(target->Position() + lookAhead - Object().Position()));
}

void OrchardTouch::HandleFrame() {
    Camera* camera = Camera::Main();
    if (!camera || Input::TouchCount() == 0) {
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    if (touch.isWheelPinch) {
        return;
    }
    const std::optional<Vector3> point = GroundUnder(*camera, touch.position);
    if (touch.phase == TouchPhase::Began) {
        finger_ = touch.id;
        downAt_ = touch.position;
        isDragging_ = false;
        lastPoint_ = point;
        return;
    }
    if (touch.id != finger_) {
        return;
    }
    const float dragThreshold = kDragThreshold * Screen::Size().y;
    isDragging_ = isDragging_ || glm::length(touch.position - downAt_) > dragThreshold;
    if (isDragging_ && point && lastPoint_ && ball && Time::Delta() > 0) {
        Push((*point - *lastPoint_) / Time::Delta());
    }
    lastPoint_ = point;
    if (touch.phase == TouchPhase::Ended) {
        finger_.reset();
        if (!isDragging_ && point) {
            SendGardener(*point);
        }
    }
}

void OrchardTouch::Push(Vector3 fingerVelocity) {
    fingerVelocity.y = 0;
    const float speed = glm::length(fingerVelocity);
    if (speed > topSpeed) {
        fingerVelocity *= topSpeed / speed;
    }
    Vector3 change = fingerVelocity - ball->Velocity();
    change.y = 0;
    ball->AddForce(change * kPushShare, ForceMode::VelocityChange);
}

void OrchardTouch::SendGardener(Vector3 point) {
    if (gardener && gardener->SetDestination(point) && goal) {
        goal->SetPosition(gardener->Destination());
        goal->SetActive(true);
    }
}

}  // namespace SampleScenes

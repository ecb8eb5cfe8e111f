#include "kit/splash/SplashManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Templates.hpp"

#include <fmt/format.h>

namespace Kit {

void SplashManager::HandleStarted() {
    for (const Ref<SceneObject>& dummy : {dummyStart, dummyEnd}) {
        if (dummy) {
            dummy->SetActive(false);
        }
    }
}

void SplashManager::CreatSplash(Ref<SceneObject> point_start, Ref<SceneObject> point_end) {
    Stack_Pop().SetData(*this, point_start, point_end);
}

SplashSolo& SplashManager::Stack_Pop() {
    // An instance that something else destroyed while it waited is no use any more.
    std::erase_if(splash_stack, [](const Ref<SplashSolo>& idle) { return !idle; });
    if (splash_stack.empty()) {
        SplashSolo& made = Instantiate(*splashSolo, &Object());
        made.Object().SetName(fmt::format("choice_{}", Object().ChildCount()));
        made.Object().SetLocalScale(1);
        Stack_Push(made);
    }
    SplashSolo& top = *splash_stack.back();
    splash_stack.pop_back();
    return top;
}

void SplashManager::Stack_Push(SplashSolo& instance) {
    instance.Object().SetActive(false);
    splash_stack.emplace_back(instance);
}

void SplashSolo::SetData(SplashManager& manager, Ref<SceneObject> start, Ref<SceneObject> end) {
    splashManager = manager;
    point_start = start;
    point_end = end;
    time_start = Time::Now();
    point_mid = PointMid_calculator();
    time_duration = Random::Cosmetic().Range(durationRange.x, durationRange.y);
    Object().SetActive(true);
}

Vector3 SplashSolo::PointMid_calculator() const {
    const Vector3 s = point_start->Position();
    const Vector3 e = point_end->Position();
    const Vector3 cross = glm::cross(Math::Normalized(e - s), Math::kUp);
    Log::Info("cross: ({:.2f}, {:.2f}, {:.2f})", cross.x, cross.y, cross.z);
    const float k = Random::Cosmetic().Range(-crossAmount, crossAmount);
    const float h = Random::Cosmetic().Range(heightRange.x, heightRange.y);
    // The height is the world's, not measured from the ends.
    return {s.x + (e.x - s.x) / 2 + cross.x * k, h + cross.y * k, s.z + (e.z - s.z) / 2 + cross.z * k};
}

void SplashSolo::HandleFrame() {
    if (!point_start || !point_end || !splashManager) {
        // An end has gone: there is nowhere left to fly.
        if (splashManager) {
            splashManager->Stack_Push(*this);
        } else {
            Object().SetActive(false);
        }
        return;
    }
    // A flight of no time is over at once.
    const float elapsed = Time::Now() - time_start;
    const float t = time_duration > 0 ? elapsed / time_duration : 2;
    // Placed on the end itself as it lands, not past it.
    const float along = Math::Clamp(t, 0, 1);
    Object().SetLocalScale(scaleCurve.Evaluate(along));
    const Vector3 s = point_start->Position();
    const Vector3 e = point_end->Position();
    const float rest = 1 - along;
    Object().SetPosition(rest * rest * s + 2 * along * rest * point_mid + along * along * e);
    if (t > 1) {
        splashManager->Stack_Push(*this);
    }
}

}  // namespace Kit

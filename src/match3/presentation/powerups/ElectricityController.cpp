/*
 * Runs one pooled arc from launch to release. Create takes an arc for the start object, and Shoot
 * stores the target and starts the Shot routine, which sizes the strands, grows arcProgress,
 * holds, fades and deactivates the object. Meanwhile HandleFrame redraws the strands from the same
 * arcProgress and startPointMove, and sheds sparks at intervals. Empty point lists mark an arc
 * that has finished, so the frame work stops there.
 */
#include "match3/presentation/powerups/ElectricityController.hpp"

#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/core/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/LineRenderer.hpp"

namespace {

constexpr float kFadeShareOfReach = 0.6f;
/// The points nearest the source, where no sparks are shed.
constexpr int kQuietPoints = 4;
constexpr int kSparkScatterDegrees = 10;
constexpr float kGlowOffset = 0.04f;

// Draws from the cube around the sphere until a point falls inside, which spreads the points
// evenly; about half of the draws are kept.
Vector3 RandomPointInUnitSphere() {
    RandomSource& random = Random::Cosmetic();
    for (;;) {
        const Vector3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

Vector3 TurnedAboutUp(Vector3 vector, float degrees) {
    return Math::AngleAxis(degrees, Math::kUp) * vector;
}

}  // namespace

ElectricityController& ElectricityController::Create(SceneObject& start, SceneObject& target, int targetColorID) {
    auto& arc = Get<ElectricityController>(&start, /*resetTransform=*/true);
    arc.Shoot(target);
    arc.SetColor(targetColorID);
    return arc;
}

void ElectricityController::Shoot(SceneObject& newTarget) {
    target = newTarget;
    StartRoutine(Shot());
}

float ElectricityController::GetArcReachDuration(Vector3 startPosition, Vector3 targetPosition) const {
    // An arc without a speed would never arrive, and its clearer would wait for ever: it strikes at once instead.
    return arcSpeed > 0 ? glm::distance(startPosition, targetPosition) / arcSpeed : 0;
}

void ElectricityController::SetColor(int colorID) {
    const Color color = PSColorData::Find(colorData, colorID, defaultColor);
    for (const Ref<LineRenderer>& line : targetLines) {
        // Just the hue changes: each end keeps its own alpha, so a strand's transparency from end
        // to end survives the tint.
        line->startColor = color.WithAlpha(line->startColor.a);
        line->endColor = color.WithAlpha(line->endColor.a);
    }
}

Routine ElectricityController::Shot() {
    startPointMove = 0;
    arcProgress = 0;
    // Sizing has to come first, because DrawStrands overwrites existing points and adds none.
    SetPointCount(percision);
    DrawStrands();

    const float reachDuration = GetArcReachDuration(Object().Position(), target->Position());
    // A reach of zero skips the loop, so progress is not worked out over an empty time span.
    for (float elapsed = 0; elapsed < reachDuration;) {
        elapsed += Time::Delta();
        arcProgress = reachCurve.Evaluate(Math::Progress(elapsed, reachDuration));
        co_await NextFrame();
    }
    // An arc that strikes at once is drawn whole while it holds.
    arcProgress = reachCurve.Evaluate(1);
    co_await Seconds(arcDuration);
    // An arc that took 0.5 s to arrive fades in 0.3 s. One that struck at once has no fade and
    // vanishes after the hold.
    co_await Fade(reachDuration * kFadeShareOfReach);

    SetPointCount(0);
    Object().SetActive(false);
}

Routine ElectricityController::Fade(float duration) {
    struct Look {
        Ref<LineRenderer> line;
        Color color;
        float width;
    };
    // Declared before the guard below, which refers to it, so that it is still alive when the
    // guard runs.
    std::vector<Look> looks;
    for (const ElectLineData& strand : lines) {
        looks.push_back({strand.line, strand.line->startColor, strand.line->startWidth});
    }
    // The arc goes back to its pool with its clearer, which may be in mid-fade.
    const ScopeExit restore([&looks] {
        for (const auto& [line, color, width] : looks) {
            if (line) {
                line->startColor = color;
                line->startWidth = width;
            }
        }
    });

    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float strength = 1 - Math::Progress(elapsed, duration);
        for (const auto& [line, color, width] : looks) {
            line->startColor = color.WithAlpha(strength);
            // Scaled from the recorded width, not the current one, so the steps don't compound: a
            // width of 0.2 at strength 0.25 is 0.05.
            line->startWidth = width * strength;
        }
        co_await NextFrame();
    }
}

void ElectricityController::SetPointCount(int count) {
    for (const ElectLineData& strand : lines) {
        strand.line->positions.resize(static_cast<std::size_t>(count));
    }
}

void ElectricityController::HandleFrame() {
    // The front strand can speak for the others, since SetPointCount gives them the same count.
    if (!target || lines.empty() || lines.front().line->positions.empty()) {
        return;
    }
    DrawStrands();
    electricityPsTimer += Time::Delta();
    if (electricityPs && electricityPsTimer >= electricityPsInterval) {
        // Starting again from zero drops the surplus: with an interval of 0.1 s and frames of 0.04
        // s, sparks come each third frame, at 0.12 s.
        electricityPsTimer = 0;
        ShedSparks();
    }
}

void ElectricityController::DrawStrands() {
    const Vector3 end = target->Position();
    const Vector3 source = Math::Lerp(Object().Position(), end, startPointMove);
    for (const ElectLineData& strand : lines) {
        // The tip comes first, so that it is the end that fades.
        std::vector<Vector3>& points = strand.line->positions;
        const int last = Lists::Count(points) - 1;
        for (int i = 0; i <= last; ++i) {
            // With five points and arcProgress at 0.5, i = 4 is the tip, halfway to the target and
            // stored at index 0, while i = 0 is the source at index 4.
            const float along = Math::Progress(static_cast<float>(i), static_cast<float>(last)) * arcProgress;
            const Vector3 jitter = RandomPointInUnitSphere() * noisePower.Evaluate(along) * strand.jitterMult;
            points[last - i] = Math::Lerp(source, end, along) + jitter;
        }
    }
}

void ElectricityController::ShedSparks() {
    RandomSource& random = Random::Cosmetic();
    const std::vector<Vector3>& points = lines[random.Range(0, Lists::Count(lines))].line->positions;
    const int sparkingPoints = Lists::Count(points) - kQuietPoints;
    if (sparkingPoints <= 1) {
        return;
    }
    // The integer upper bound is exclusive. Ten points leave six, so the index runs from 1 to 5:
    // the tip at 0 is left out, and index + 1 stays within the list.
    const int index = random.Range(1, sparkingPoints);
    const auto scatter = static_cast<float>(random.Range(-kSparkScatterDegrees, kSparkScatterDegrees));
    // Points run from tip to source, so apart from jitter and scatter the sparks fly back towards
    // the source.
    const Vector3 direction = TurnedAboutUp(Math::Normalized(points[index + 1] - points[index]), scatter);
    const Vector3 velocity = direction * static_cast<float>(random.Range(2, 4));
    electricityPs->EmitAt(points[index], random.Range(1, 3), velocity);

    // The glow starts 0.04 units to a random side of the spark and shares its velocity, so the two
    // travel together.
    const Vector3 offset = TurnedAboutUp(Math::kRight * kGlowOffset, random.Range(0.0f, 360.0f));
    electricityPs_bg->EmitAt(points[index] + offset, 1, velocity);
}

#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "match3/presentation/powerups/ColorClearerParticleColorChanger.hpp"
#include "platform/core/AnimationCurve.hpp"

class LineRenderer;

/// One strand of an arc.
struct ElectLineData {
    Ref<LineRenderer> line;
    /// How far its points stray.
    float jitterMult = 0;
};

/// The electric arc from a colour clearer to one of its targets. It grows, holds, fades, and goes back to its pool.
class ElectricityController final : public PooledComponent {
public:
    /// Sparks, and the glow behind them.
    Ref<ParticleSystem> electricityPs;
    Ref<ParticleSystem> electricityPs_bg;
    /// The strength of the jitter, from the source at 0 to the target at 1.
    AnimationCurve noisePower;
    std::vector<ElectLineData> lines;
    /// The points of each strand. With fewer than six no sparks are shed.
    int percision = 0;
    float electricityPsInterval = 0;
    /// How long it holds once it has arrived.
    float arcDuration = 0;
    /// World units a second. Without one the arc strikes at once.
    float arcSpeed = 0;
    AnimationCurve reachCurve;
    /// The strands that take the target's colour.
    std::vector<Ref<LineRenderer>> targetLines;
    std::vector<PSColorData> colorData;
    Color defaultColor;
    /// For a clip to drive: moves the source towards the target, from 0 to 1.
    float startPointMove = 0;

    /// Called on the template: an arc under `start` that is on its way.
    ElectricityController& Create(SceneObject& start, SceneObject& target, int targetColorID);
    void Shoot(SceneObject& newTarget);
    float GetArcReachDuration(Vector3 startPosition, Vector3 targetPosition) const;

    void HandleFrame() override;

private:
    void SetColor(int colorID);
    Routine Shot();
    Routine Fade(float duration);
    void SetPointCount(int count);
    void DrawStrands();
    void ShedSparks();

    Ref<SceneObject> target;
    /// How much of the way is drawn.
    float arcProgress = 0;
    float electricityPsTimer = 0;
};

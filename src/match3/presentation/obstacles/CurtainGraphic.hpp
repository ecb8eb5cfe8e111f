#pragma once

#include "match3/obstacles/Curtain.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"
#include "match3/presentation/rope/Push.hpp"

class CurtainParticle;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Text;
struct CurtainLayout;

namespace Rope {
class Rope;
}

/// A cloth on a rail, and a rope from the rail's middle whose end shows the colour and the count. Each piece that
/// arrives nudges the rope; after the last, the rope is shaken off and the cloth gathers to the left.
class CurtainGraphic final : public ObstacleGraphic<Curtain> {
public:
    // These two are put at the rectangle's outer corner and at its middle.
    Ref<SceneObject> topLeft;
    Ref<SceneObject> center;
    Ref<SpriteRenderer> cloth;
    Ref<SpriteRenderer> rail;
    /// The rope hangs from it.
    Ref<SceneObject> centerRailGuide;
    Ref<PooledComponent> railGuideTemplate;

    Ref<Rope::Rope> rope;
    Ref<SceneObject> ropeEnd;
    /// Degrees a second.
    float ropeEndRotationSpeed = 0;
    float maxRopeEndRotation = 0;

    Ref<SpriteRenderer> colorDisplayer;
    /// By colour index.
    std::vector<Ref<Sprite>> colorSprites;
    Ref<Text> countText;
    float countTextFadeOutDuration = 0;
    Rope::Push countChangedRopePush;
    FxProvider::Particle countChangedParticleTemplate;

    // These two are moved out of the curtain, so that they play on after it has gone.
    Ref<ParticleSystem> ropeParticle;
    Ref<ParticleSystem> colorDisplayerParticle;
    /// In cells; see `CurtainLayout`.
    Vector2Int offsetTopLeft;
    Vector2Int offsetBottomRight;

    FxProvider::Particle openingParticleTemplate;
    /// From the top of the rope to its end.
    AnimationCurve openCurtainRopePushMultiplierOverLength;
    Rope::Push openCurtainRopePush;
    float openDelay = 0;
    float openDuration = 0;
    Ref<CurtainParticle> particleTemplate;
    /// The cloth's width once it has gathered.
    float targetClothWidth = 0;

    void SetOffsets(Vector2Int newTopLeft, Vector2Int newBottomRight);
    Routine AnimateClear(Action onFinished);

    void HandleLateFrame() override;
    void HandleDisabled() override;

private:
    void Apply_Internal(Curtain& content) override;
    void Unapply_Internal(Curtain& content) override;

    void UpdateSizeAndPosition();
    void PlaceRailGuides(const CurtainLayout& layout);
    void ReturnRailGuides();
    void HangRope(const CurtainLayout& layout);
    void LoadColorGroup();
    void LoadCount();
    void OnCountChanged();
    void SpawnOnColorDisplayer(const FxProvider::Particle& particle) const;

    Routine ShakeRope();
    void DropRope();
    Routine GatherCloth();

    std::vector<Ref<SceneObject>> railGuides;
    Ref<Curtain> curtain;
    RoutineHandle pendingRopePush_;
    float lastCountChangedParticleTime = 0;
};

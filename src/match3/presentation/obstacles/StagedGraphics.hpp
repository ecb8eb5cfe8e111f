#pragma once

#include "match3/obstacles/Clay.hpp"
#include "match3/obstacles/IceSculpture.hpp"
#include "match3/obstacles/Safe.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"
#include "platform/render/SpriteRenderer.hpp"

class ClipPlayer;
class ParticleSystem;

/// Shows an obstacle's count by swapping one sprite.
template <class T>
class StagedGraphic : public ObstacleGraphic<T> {
public:
    Ref<SpriteRenderer> spriteRenderer;
    /// The first is for a count of 1.
    std::vector<Ref<Sprite>> sprites;
    /// By the count that a hit leaves.
    ByCount::Particles explodeParticleTemplates;

protected:
    virtual void UpdateGraphics(int count) { spriteRenderer->sprite = ByCount::Nearest(sprites, count - 1); }
    virtual void OnExploded(T& content) = 0;

private:
    void Apply_Internal(T& content) final {
        this->Listen(content.CountChanged, &StagedGraphic::OnCountChanged);
        this->Listen(content.Exploded, &StagedGraphic::OnExploded);
        OnCountChanged(content);
    }

    void OnCountChanged(T& content) { UpdateGraphics(content.CurrentCount()); }
};

class ClayGraphic final : public StagedGraphic<Clay> {
public:
    /// Each plays for as long as the clay is at its count; the first is for a count of 1.
    std::vector<Ref<ParticleSystem>> particles;
    ByCount::Sounds SFXs;
    Ref<ClipPlayer> anim;

private:
    void UpdateGraphics(int count) override;
    void OnExploded(Clay& clay) override;
};

class IceSculptureGraphic final : public StagedGraphic<IceSculpture> {
public:
    Ref<ClipPlayer> anim;
    Ref<SceneObject> effectPoint;

private:
    void OnExploded(IceSculpture& sculpture) override;
};

class SafeGraphic final : public StagedGraphic<Safe> {
public:
    ByCount::Sounds sfxs;
    Ref<SceneObject> explodeParticlePosition;
    Ref<ClipPlayer> explodeAnimation;

private:
    void UpdateGraphics(int count) override;
    void OnExploded(Safe& safe) override;
};

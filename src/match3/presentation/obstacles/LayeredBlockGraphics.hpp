#pragma once

#include "match3/obstacles/HoneyPot.hpp"
#include "match3/obstacles/LayeredBlocks.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

class Animator;
class ClipPlayer;

/// Shows an obstacle's count with a table of objects, and answers each hit with the particle for the count it leaves.
template <class T>
class CountedGraphic : public ObstacleGraphic<T> {
public:
    ByCount::Objects graphics;
    ByCount::Particles explodeParticleTemplates;

protected:
    void Apply_Internal(T& content) override {
        this->Listen(content.CountChanged, &CountedGraphic::OnCountChanged);
        this->Listen(content.Exploded, &CountedGraphic::OnExploded);
        OnCountChanged(content);
    }

    /// By default each count has a picture of its own.
    virtual void UpdateGraphics(int count) { ByCount::ShowOnly(graphics, count); }

    virtual void OnExploded(T& content) {
        SpawnUpright(ByCount::At(explodeParticleTemplates, content.CurrentCount()), content.Object());
    }

private:
    void OnCountChanged(T& content) { UpdateGraphics(content.CurrentCount()); }
};

class EggGraphic final : public CountedGraphic<Egg> {};

class HoneyPotGraphic final : public CountedGraphic<HoneyPot> {};

class VaseGraphic final : public CountedGraphic<Vase> {
public:
    Ref<ClipPlayer> vaseAnim;

private:
    void OnExploded(Vase& vase) override;
};

class BlockGraphic final : public CountedGraphic<Block> {
    void UpdateGraphics(int count) override { ByCount::ShowUpTo(graphics, count); }
    void OnExploded(Block& block) override;
};

class StoneStatueGraphic final : public CountedGraphic<StoneStatue> {
public:
    Ref<Animator> animator;
    // The names of the animator's triggers.
    std::string clickedParameter;
    std::string hitParameter;
    ByCount::Sounds hit_sfx;

private:
    void Apply_Internal(StoneStatue& statue) override;
    void UpdateGraphics(int count) override { ByCount::ShowUpTo(graphics, count); }
    void OnExploded(StoneStatue& statue) override;
    void OnClicked();
};

class ColorBlockGraphic final : public ObstacleGraphic<ColorBlock> {
public:
    struct BlockColorGraphic {
        ByCount::Objects graphics;
        ByCount::Particles explodeParticleTemplates;
    };

    /// By colour index.
    std::vector<BlockColorGraphic> colorGraphics;

private:
    void Apply_Internal(ColorBlock& block) override;
    void UpdateGraphics(ColorBlock& block);
    void OnExploded(ColorBlock& block);

    /// Null for a block without exactly one colour.
    const BlockColorGraphic* currentColorGraphic = nullptr;
};

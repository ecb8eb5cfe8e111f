#pragma once

#include "match3/powerups/AreaClearer.hpp"
#include "match3/powerups/ColorClearer.hpp"
#include "match3/powerups/LineClearer.hpp"
#include "match3/powerups/flying/FlyingClearer.hpp"
#include "match3/presentation/graphics/GridContentGraphicManager.hpp"

class ParticleSystem;

/// The bomb, whose fuse sparks for as long as the graphic is applied.
class AreaClearerGraphic final : public GridContentGraphic<AreaClearer> {
public:
    Ref<ParticleSystem> ps;

private:
    void Apply_Internal(AreaClearer& clearer) override;
    void Unapply_Internal(AreaClearer& clearer) override;
};

class ColorClearerGraphic final : public PlainContentGraphic<ColorClearer> {};

class FlyingClearerGraphic final : public PlainContentGraphic<FlyingClearer> {};

/// The rocket. When it fires its two halves fly apart, each along its own up axis, keeping pace with the sweep.
class LineClearerGraphic final : public GridContentGraphic<LineClearer> {
public:
    Event<LineClearerGraphic&> Flying;
    Ref<SceneObject> firstPart;
    Ref<SceneObject> secondPart;
    std::vector<Ref<ParticleSystem>> trails;

    /// The halves fly on until the graphic is disabled.
    void Fly(float linearSpeed);

    void HandleCreated() override { HideTrails(); }
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void Apply_Internal(LineClearer& clearer) override;
    void Unapply_Internal(LineClearer& clearer) override;
    Routine FlyApart(float linearSpeed);
    void HideTrails();
};

/// Shows a rocket whole while it rests, and as two halves once it flies.
class LineClearerGraphic_ThreePartManager final : public Component {
public:
    Ref<SceneObject> defaultPart;
    Ref<SceneObject> firstPart;
    Ref<SceneObject> secondPart;

    void HandleCreated() override;
    void HandleEnabled() override { SetSplit(false); }

private:
    void SetSplit(bool isSplit);
};

class AreaClearerGraphicManager final : public GridContentGraphicManager<AreaClearer, AreaClearerGraphic> {
    AreaClearerGraphic& GetCurrentGraphics() override { return gridContentGraphicProvider->GetAreaClearerGraphic(); }
};

class ColorClearerGraphicManager final : public GridContentGraphicManager<ColorClearer, ColorClearerGraphic> {
    ColorClearerGraphic& GetCurrentGraphics() override { return gridContentGraphicProvider->GetColorClearerGraphic(); }
};

class FlyingClearerGraphicManager final : public GridContentGraphicManager<FlyingClearer, FlyingClearerGraphic> {
    FlyingClearerGraphic& GetCurrentGraphics() override {
        return gridContentGraphicProvider->GetFlyingClearerGraphic();
    }
};

/// Picks again whenever the clearer is reused or turned.
class LineClearerGraphicManager final : public GridContentGraphicManager<LineClearer, LineClearerGraphic> {
public:
    void HandleCreated() override;

private:
    bool SetOnAwake() const override { return false; }
    bool SetOnEnable() const override { return true; }
    LineClearerGraphic& GetCurrentGraphics() override;
};

#pragma once

#include "match3/presentation/graphics/GridContentGraphic.hpp"

/// Mirrors an item's `Glow`, which is on while a colour clearer has it for a target.
class GridItemGraphicGlowManager : public GridContentGraphicFollower<IGridItem> {
public:
    bool Glow() const { return _glow; }
    void SetGlow(bool glow);

protected:
    virtual void SetGlow_Internal(bool glow) = 0;

private:
    void Follow(IGridItem& item) final;
    void Unfollow(IGridItem& item) final;

    bool _glow = false;
};

class GridItemGraphicGlowManager_SceneObjectActivator final : public GridItemGraphicGlowManager {
public:
    Ref<SceneObject> glow;

private:
    void SetGlow_Internal(bool isOn) override { glow->SetActive(isOn); }
};

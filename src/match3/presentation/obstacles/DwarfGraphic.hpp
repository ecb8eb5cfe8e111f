#pragma once

#include "match3/obstacles/Dwarf.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

class ClipPlayer;
class CutoutCharacter;

class DwarfGraphic final : public ObstacleGraphic<Dwarf> {
public:
    FxProvider::Particle reachedBottomParticleTemplate;
    FxProvider::Sound sfx;

    float FallSpeed() const { return dwarf ? dwarf->FallSpeed() : 0; }

private:
    void Apply_Internal(Dwarf& content) override;
    void OnReachedBottom();

    Ref<Dwarf> dwarf;
};

/// Beside a `DwarfGraphic`: the owl sits on its branch at rest, and flaps while it falls.
class DwarfFallAnimator final : public Component {
public:
    Ref<CutoutCharacter> owlAnim;
    /// With the clips "Branch_activate" and "Branch_deactive".
    Ref<ClipPlayer> branchAnim;
    // The names of the owl's animations.
    std::string idle;
    std::string Drop;

    void HandleCreated() override { host = Object().Get<DwarfGraphic>(); }
    void HandleEnabled() override;
    void HandleLateFrame() override;

private:
    void AnimateOwl();

    Ref<DwarfGraphic> host;
    bool currentFall = false;
};

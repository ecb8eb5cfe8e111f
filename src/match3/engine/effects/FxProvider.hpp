#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/core/AnimationCurve.hpp"

class ElectricityController;
class PooledComponent;
class PooledParticleSystem;
class SpinningPowerupPair;

namespace DrelkAssets::Audio {
class ScriptableAudio;
}

namespace DrelkAssets::Haptics {
class ScriptableVibrationProperties;
}

/// Every sound, vibration and effect template of the board. An entry that is left unset is skipped.
class FxProvider : public Asset {
public:
    using Sound = Ref<DrelkAssets::Audio::ScriptableAudio>;
    using Vibration = Ref<DrelkAssets::Haptics::ScriptableVibrationProperties>;
    using Particle = Ref<PooledParticleSystem>;
    using Effect = Ref<PooledComponent>;

    // Swaps and matches
    Sound swapAudio;
    Vibration swapVibration;
    Particle swapWhooshParticleTemplate;
    Particle itemSwapWhooshParticleTemplate;
    Vibration unswapVibration;
    Sound matchAudio;
    Vibration matchVibration;
    Particle mergeParticleTemplate;
    /// When items come to rest after a fall. A wave lands over several frames, so the sound wants a least interval.
    Sound landAudio;

    // Powerups that are given to the player
    Vibration helperPowerupVibration;
    Particle addMovesScreenPowerupTemplate;
    Particle finishPowerupTrailParticleTemplate;

    // Line, area and flying clearers
    Sound lineClearerApplyAudio;
    Vibration lineClearerApplyVibration;
    Particle areaClearerApplyParticle;
    Sound areaClearerApplyAudio;
    Vibration areaClearerApplyVibration;
    Sound flyingClearerFlyAudio;
    Vibration flyingClearerFlyVibration;
    Sound flyingClearerHitAudio;
    Vibration flyingClearerHitVibration;

    // The colour clearer
    Particle colorColorActivationParticle;
    Sound colorClearerApply_sfx;
    Ref<ElectricityController> colorClearerElectricityArcTemplate;
    Sound colorClearerShoot_sfx;
    Vibration colorClearerShootVibration;
    Particle colorClearerTargetParticleTemplate;
    /// The size of a jiggling target, over seconds.
    AnimationCurve colorClearerHitSizeCurve;
    Sound colorClearerBreak_sfx;
    Vibration colorClearerBreakVibration;
    Particle colorClearerTargetExplodeParticle;
    Particle colorClearerApplyParticleTemplate;

    // Combos
    Effect colorColorEffectTemplate;
    Particle colorColorComboParticle;
    Vibration colorColorExplodeVibration;
    Ref<SpinningPowerupPair> spinningPowerupPairTemplate;
    Effect areaLineComboShow;
    Effect areaAreaEffectTemplate;
    Sound areaAreaAppliedAudio;
    Vibration areaAreaAppliedVibration;

    // Boosters
    Sound hammer_Hit;
    Sound gun_Shoot;
    Sound anvil_Start;
    Sound anvil_Hit;
    Sound anvil_Buttom;
    Vibration cellExploderVibration;
    Vibration rowOrColumnExploderVibration;

    // Obstacles
    Sound teapotBreak_sfx;
    Sound boxHit_sfx;
    Sound boxBreak_sfx;
    Sound cupboardOpen_sfx;
    Sound cupboardBreak_sfx;
    Sound decorBallHit_sfx;
    Sound iceSculpture_hit_sfx;
    Sound iceSculpture_break_sfx;
    Particle cupboardOpenParticleTemplate;
    Particle cupboardCupExplodeParticleTemplate;
    Particle cupboardClearedParticleTemplate;
};

/// Lets a scene be pointed at another table.
class ScriptableFxProvider : public Zyr::ScriptableValue::ScriptableValue<Ref<FxProvider>> {};

/// Uses an entry of the table, if it is set.
namespace Fx {

void Play(const FxProvider::Sound& sound);
void Vibrate(const FxProvider::Vibration& vibration);
/// Where the object stands now.
PooledParticleSystem* SpawnAt(const FxProvider::Particle& particle, const SceneObject& pose);
/// As a child that goes along with the object.
PooledParticleSystem* SpawnOn(const FxProvider::Particle& particle, SceneObject& parent);

}  // namespace Fx

#pragma once

class HUDRewardDrop;
class MergeHUD;
class RewardMaster_FlyObjectPref;
class Scene;

/// The side of a reward icon, amount included, in canvas units.
constexpr float kRewardIconSize = 200;

RewardMaster_FlyObjectPref& RewardIconTemplate();

/// The flying rewards with their backdrop, and the bubble that previews a chest.
void AddRewardLayer(Scene& scene);
HUDRewardDrop& AddRewardDrop(Scene& scene, MergeHUD& hud);

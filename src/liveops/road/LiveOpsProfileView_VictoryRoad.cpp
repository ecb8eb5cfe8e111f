/*
 * Moves one figure along an arc to a new centre, keeping its own offset from that centre.
 * StartJump stores the centre and starts the routine, Jump moves the figure frame by frame, and
 * StopJump puts it exactly on its end, both after a full jump and when the figure is disabled on
 * the way. A loser is marked in its participant data, which StopJump reads to decide whether to
 * hide the profile.
 */
#include "liveops/road/LiveOpsProfileView_VictoryRoad.hpp"

#include "liveops/road/LiveOpsScriptable_VictoryRoad.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/scene/Templates.hpp"
#include "services/profile/ProfileVisualView.hpp"

namespace {

// A loser's jump falls short.
constexpr float kLoserDurationFactor = 0.7f;
constexpr float kLoserHeightFactor = 0.5f;

}  // namespace

LiveOpsProfileView_VictoryRoad& LiveOpsProfileView_VictoryRoad::Create(SceneObject& parent,
                                                                       const LiveOpsParticipant& data) const {
    return Instantiate(*this, &parent, [&](LiveOpsProfileView_VictoryRoad& figure) {
        figure._data = data;
        figure.playerMark->SetActive(data->isPlayer);
        // The player keeps the profile that the template shows, and only rivals take theirs from
        // the data.
        if (!data->isPlayer) {
            figure.profileVisualView->RefreshRandomProfile(data->frameIndex, data->avatarIndex);
        }
    });
}

void LiveOpsProfileView_VictoryRoad::SetInitialData(Vector3 localPos, Vector3 center) {
    // Kept for later jumps, which change the centre but not the figure's place around it.
    localPosToStage = localPos;
    destinationCenterPos = center;
    Object().SetLocalPosition(center + localPos);
}

void LiveOpsProfileView_VictoryRoad::StartJump(Vector3 center, bool isLoser) {
    if (isLoser) {
        // Marked before the jump begins, so a menu closed in mid-air still counts the figure as
        // fallen.
        _data->score1 = LiveOpsScriptable_VictoryRoad::kFallen;
        liveOpsSoVictoryRoad->ChangeParticipantData(_data);
    }
    destinationCenterPos = center;
    RestartRoutine(jump_, Jump(GetJumpDelay(isLoser), isLoser));
}

float LiveOpsProfileView_VictoryRoad::GetJumpDelay(bool isLoser) const {
    const Vector2 range = isLoser ? jumpDelayRangeLose : jumpDelayRangeWin;
    // The player's factor scales the drawn delay: a factor of 0.5 turns the range 0.6 to 1.5 into
    // 0.3 to 0.75 seconds.
    return Random::Cosmetic().Range(range.x, range.y) * (IsPlayer() ? playerJumpDelayFactor : 1);
}

Routine LiveOpsProfileView_VictoryRoad::Jump(float delay, bool isLoser) {
    const Vector3 start = Object().LocalPosition();
    const Vector3 end = destinationCenterPos + localPosToStage;
    // With the default duration of 1 and height of 300, a loser's jump takes 0.7 seconds and is
    // scaled to 150.
    const float duration = jumpDuration * (isLoser ? kLoserDurationFactor : 1);
    const float height = yOffsetMax * (isLoser ? kLoserHeightFactor : 1);

    co_await Seconds(delay);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float t = elapsed / duration;
        // A straight way from start to end, with the curve's height added on top.
        Object().SetLocalPosition(Math::Lerp(start, end, t) + Math::kUp * height * jumpCurve.Evaluate(t));
        co_await NextFrame();
    }
    // The loop ends before t reaches 1, so the last frame leaves the figure just short of its end,
    // and this closes the gap.
    StopJump();
    LoseParticleActivation(isLoser);
    (isLoser ? OnSplashed : OnLanded).Raise();
}

void LiveOpsProfileView_VictoryRoad::StopJump() {
    jump_.Stop();
    // For a figure that has not jumped, this is the place SetInitialData gave it.
    Object().SetLocalPosition(destinationCenterPos + localPosToStage);
    // Also when the menu closes in mid-air, or the loser would stand on the water at its next opening.
    if (jump_.IsSet() && _data->score1 == LiveOpsScriptable_VictoryRoad::kFallen) {
        profileVisualView->Object().SetActive(false);
    }
}

// Holds at most one splash, as a second call with true finds the first and does nothing. Enabling
// the figure calls it with false, so a splash from an earlier showing does not come back.
void LiveOpsProfileView_VictoryRoad::LoseParticleActivation(bool active) {
    if (active && !_waterParticleInstance) {
        _waterParticleInstance = Instantiate(*waterParticlePref, &Object());
    } else if (!active && _waterParticleInstance) {
        std::exchange(_waterParticleInstance, nullptr)->Object().Destroy();
    }
}

/*
 * Draws the road at the stage and count last shown, and then, if the reached stage is ahead, makes
 * the crowd jump, hides the picture it leaves and runs the count to its new value. The shown
 * values live in the road's scriptable and catch up only after these animations have started. The
 * figures are made once and kept, and a figure's index in their list decides both its place in the
 * crowd and, for a rival, whether it falls.
 */
#include "liveops/road/LiveOpsMenu_VictoryRoadGraphic.hpp"

#include "framework/prefs/PrefTime.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoad_ShowLose.hpp"
#include "liveops/road/LiveOpsProfileView_VictoryRoad.hpp"
#include "liveops/road/LiveOpsScriptable_VictoryRoad.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Lists.hpp"
#include "platform/text/Text.hpp"

#include <algorithm>

namespace {

// The player counts too, so at most 14 rivals are drawn.
constexpr std::size_t kLargestCrowd = 15;
/// The rivals within this share of the crowd, counted from its front, fall at each stage.
constexpr float kFallingShare = 0.3f;

// An index outside the list takes the nearest end: of 5 entries, index 7 gives entry 4 and index
// -1 gives entry 0. The list must not be empty, or the access throws.
template <class T>
const T& AtOrNearest(const std::vector<T>& list, int index) {
    return list.at(Math::Clamp(index, 0, Lists::Count(list) - 1));
}

/// The player, and then the rivals that have not fallen.
std::vector<LiveOpsParticipant> CrowdOf(const LiveOpsParticipantRoster& roster) {
    std::vector crowd{roster.Player()};
    for (const LiveOpsParticipant& rival : roster._roster) {
        // StartJump writes kFallen into score1, which keeps a fallen rival out of crowds built
        // later. The player is already in front, whatever its score.
        if (!rival->isPlayer && rival->score1 == 0 && crowd.size() < kLargestCrowd) {
            crowd.push_back(rival);
        }
    }
    return crowd;
}

}  // namespace

void LiveOpsMenu_VictoryRoadGraphic_Stage::HideAnimation() {
    _animation->SetEnabled(true);
    _animation->Play(clip);
}

std::string LiveOpsMenu_VictoryRoadGraphic_ParticipantText::StringToShow(int value) const {
    return fmt::format("{}/{}", value, liveOpsSoVictoryRoad->ParticipantCountTotal());
}

void LiveOpsMenu_VictoryRoadGraphic::RefreshGraphic() {
    const DateTime finish = liveOpsSo->TimeFinishAt().TargetUtc();
    Log::Error("{} finish time {}", liveOpsSo->LiveOpsId(), finish.ToString());
    timerDisplayer->OnShowEnable(finish, /*isClockVersion=*/true);
    Log::Error("{} RefreshGraphic {}", liveOpsSo->LiveOpsId(), liveOpsSo->participantCountShow);
    participantTextDisplayer->RefreshText(liveOpsSo->participantCountShow);
    stageText->text = fmt::format("{}/{}", liveOpsSo->StageNumberReached(), liveOpsSo->stageTotal);

    // These two steps draw the stage last shown, so they must run before ShowResult, which ends by
    // overwriting it with the reached one.
    StageActivation();
    ShowProfilesOnStages();
    ShowResult();
    RefreshGraphic_Buttons();
}

SceneObject& LiveOpsMenu_VictoryRoadGraphic::GetStagePlacement(int stageIndex, bool isLoser) const {
    return *AtOrNearest(isLoser ? stageLosePlaces : stageWinPlaces, stageIndex);
}

Vector3 LiveOpsMenu_VictoryRoadGraphic::CrowdCenter(int stageIndex, bool isLoser) const {
    // Figures are moved by local position, so the placement's position is first turned into their
    // parent's space.
    return profileParent->InverseTransformPoint(GetStagePlacement(stageIndex, isLoser).Position());
}

void LiveOpsMenu_VictoryRoadGraphic::StageActivation() {
    for (int stage = 0; stage < Lists::Count(stageGraphics); ++stage) {
        // With 2 as the shown stage, pictures 0 and 1 are off and those from 2 on are visible.
        stageGraphics[stage]->Activation(stage >= liveOpsSo->stageNumberShow);
    }
}

void LiveOpsMenu_VictoryRoadGraphic::ShowProfilesOnStages() {
    // Later calls keep the figures, which stand where their last jump put them.
    if (!_liveOpsProfileViewList.empty()) {
        return;
    }
    const Vector3 center = CrowdCenter(liveOpsSo->stageNumberShow, /*isLoser=*/false);
    for (const LiveOpsParticipant& participant : CrowdOf(liveOpsSo->Roster())) {
        auto& figure = liveOpsProfileViewBase->Create(*profileParent, participant);
        // The list's size before the new figure is added is that figure's index, so the player
        // gets the first place.
        figure.SetInitialData(AtOrNearest(localPositionCompareToStageList, Lists::Count(_liveOpsProfileViewList)),
                              center);
        _liveOpsProfileViewList.push_back(figure);
    }
    SortChildrenByY();
}

void LiveOpsMenu_VictoryRoadGraphic::SortChildrenByY() {
    // Sorts a copy, because the jump goes by the order of the list itself. The highest figure is
    // moved first and the lowest last, so the lowest ends as the last sibling, in front of the
    // others.
    auto backToFront = _liveOpsProfileViewList;
    std::ranges::stable_sort(backToFront, std::greater(),
                             [](const auto& figure) { return figure->Object().LocalPosition().y; });
    for (const auto& figure : backToFront) {
        figure->Object().SetAsLastSibling();
    }
}

void LiveOpsMenu_VictoryRoadGraphic::ShowResult() {
    if (liveOpsSo->stageNumberShow >= liveOpsSo->StageNumberReached()) {
        return;
    }
    ShowResult_ProfileJump();
    StageHideAnimation();
    participantTextDisplayer->ShowChange(liveOpsSo->participantCountShow, liveOpsSo->ParticipantRemainCount());
    // Has to be last: the jump, the hidden picture and the count all belong to the step from the
    // shown values to the saved ones, and this makes the two equal, so the next refresh plays
    // nothing.
    liveOpsSo->MarkProgressAsShown();
}

void LiveOpsMenu_VictoryRoadGraphic::ShowResult_ProfileJump() {
    const int count = Lists::Count(_liveOpsProfileViewList);
    for (int position = 0; position < count; ++position) {
        // The player falls only if the state is Lost, while rivals fall by position. In a crowd of
        // 15, positions 1 to 4 fall, since 4/15 is about 0.27, and position 5 at 0.33 stays.
        // Without the cast the division would give 0 for each position and every rival would fall.
        LiveOpsProfileView_VictoryRoad& figure = *_liveOpsProfileViewList[position];
        const bool isLoser = figure.IsPlayer() ? liveOpsSo->CompareCurrentState(LiveOpsState::Lost)
                                               : static_cast<float>(position) / count < kFallingShare;
        figure.StartJump(CrowdCenter(liveOpsSo->StageNumberReached(), isLoser), isLoser);
    }
}

void LiveOpsMenu_VictoryRoadGraphic::StageHideAnimation() {
    // The crowd leaves the stage before the reached one: reaching stage 1 hides picture 0.
    AtOrNearest(stageGraphics, liveOpsSo->StageNumberReached() - 1)->HideAnimation();
}

void LiveOpsMenu_VictoryRoadGraphic::RefreshGraphic_Buttons() {
    const bool isFinished = liveOpsSo->CompareCurrentState(LiveOpsState::Finished);
    const bool isLost = liveOpsSo->CompareCurrentState(LiveOpsState::Lost);
    // A finished road hides both buttons and leaves the way out to the end panel. A lost one hides
    // only the play button.
    closeButtonObject->SetActive(!isFinished);
    playButtonObject->SetActive(!isFinished && !isLost);
    showLose->Activation(isLost);
}

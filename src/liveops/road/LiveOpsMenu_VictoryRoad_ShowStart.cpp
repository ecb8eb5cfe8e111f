/*
 * Fills the panel with the road's players one by one while a counter runs to 100. Create copies
 * the template, HandleCreated empties the copy and wires its button, and OnFindingAnimation later
 * starts the filling. The places come from a list that the two editor methods lay out and preview.
 */
#include "liveops/road/LiveOpsMenu_VictoryRoad_ShowStart.hpp"

#include "home/hud/TextValueDisplayer.hpp"
#include "home/views/Children.hpp"
#include "liveops/road/LiveOpsScriptable_VictoryRoad.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "services/profile/ProfileVisualPresenter.hpp"
#include "services/profile/ProfileVisualView.hpp"

namespace {

constexpr int kSearchDone = 100;
constexpr const char* kOutOfSearchDone = "/100";

}  // namespace

void LiveOpsMenu_VictoryRoad_ShowStart::Create(SceneObject& parent) const {
    Instantiate(*this, &parent).Object().SetActive(true);
}

void LiveOpsMenu_VictoryRoad_ShowStart::HandleCreated() {
    mainButton->onClick.Add(Object(), &SceneObject::SetActive, false);
    textValueDisplayer->ShowChange(0, 0, kOutOfSearchDone);
    // Clears figures left under the parent, such as those of Editor_ShowProfiles, which would
    // otherwise stand among the new ones.
    DestroyChildren(*profileParent);
}

void LiveOpsMenu_VictoryRoad_ShowStart::OnFindingAnimation() {
    Log::Error("LiveOpsMenu_VictoryRoad_ShowStart OnFindingAnimation start");
    textValueDisplayer->ShowChange(0, kSearchDone, kOutOfSearchDone);
    RestartRoutine(fill_, Fill());
}

Routine LiveOpsMenu_VictoryRoad_ShowStart::Fill() {
    // The shorter list sets the limit, so neither the places nor the roster is read past its end.
    const int places = std::min(Lists::Count(profilePlaces), Lists::Count(liveOpsSo->Roster()._roster));
    int taken = 0;
    for (float elapsed = 0; taken < places && elapsed <= showDuration; elapsed += Time::Delta()) {
        // A new place is taken once the curve's share exceeds the number already taken: with 10
        // places and a share of 0.35, 3.5 is more than 3 and a fourth figure appears. At most one
        // appears per frame, so a steep curve still shows them singly.
        if (showProfileCurve.Evaluate(Math::Progress(elapsed, showDuration)) * places > taken) {
            ShowProfile(taken++);
            OnProfileShown.Raise();
        }
        co_await NextFrame();
    }
}

void LiveOpsMenu_VictoryRoad_ShowStart::ShowProfile(int index) {
    ProfileVisualPresenter& figure = Instantiate(*profileVisualPresenterPref, profileParent.Get());
    figure.Object().SetLocalPosition(profilePlaces[index]);
    // Each newcomer goes behind the earlier ones, which keeps the player, shown first, in front.
    figure.Object().SetAsFirstSibling();
    // Index 0 is the player's and keeps the template's look and size. The others take the roster
    // entry of the same index, which expects the player at the roster's head.
    if (index > 0) {
        const LiveOpsParticipantData& rival = *liveOpsSo->Roster()._roster.at(index);
        figure.SetLocalScale(Vector3(nonPlayerScale));
        figure.GetProfileVisualView().RefreshRandomProfile(rival.frameIndex, rival.avatarIndex);
    }
    figure.ShowAnimation(ProfileShowType::DropShow);
}

void LiveOpsMenu_VictoryRoad_ShowStart::Editor_AddProfilePosition() {
    const Vector3 first = firstProfilePos->LocalPosition();
    profilePlaces.clear();
    for (int line = 0; line < Lists::Count(profileCountInLines); ++line) {
        const int count = profileCountInLines[line];
        for (int i = 0; i < count; ++i) {
            // Centres the line on the first position. At a distance of 100, 3 profiles stand at
            // -100, 0 and 100 from it, and 4 at -150, -50, 50 and 150.
            const float x = first.x + (i - (count - 1) * 0.5f) * editor_horizontalDistance;
            const float y = first.y + line * editor_verticalDistance;
            profilePlaces.emplace_back(Math::RoundToInt(x), Math::RoundToInt(y), 0);
        }
    }
}

void LiveOpsMenu_VictoryRoad_ShowStart::Editor_ShowProfiles() {
    DestroyChildren(*profileParent);
    for (const Vector3& place : profilePlaces) {
        Instantiate(*profileVisualPresenterPref, profileParent.Get()).Object().SetLocalPosition(place);
    }
}

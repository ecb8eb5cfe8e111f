#include "liveops/ranks/LiveOpsRankItem.hpp"

#include "home/rewards/RewardPreviewMaster.hpp"
#include "liveops/ranks/LiveOpsRankRewardData.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/profile/ProfileScriptable.hpp"
#include "services/profile/ProfileVisualView.hpp"

namespace {

constexpr float kCountDelay = 0.5f;
/// Shown in place of a rank below 1, which is no place in a ranking: the backend has not placed that player yet.
constexpr const char* kNoRank = "\u2013";
constexpr std::string_view kRivalNameTerms = "Rival/";

/// The player goes by the profile's name. A generated rival keeps its name in Latin letters in the save, and is spelt
/// here as the reader's language spells it, as is a name made up for someone who never chose one; any other name is
/// shown as it was given.
std::string ShownName(const LiveOpsParticipantData& participant, ProfileScriptable& profile) {
    if (participant.isPlayer) {
        return ProfileScriptable::ShownName(profile.ProfileName());
    }
    const std::string term = fmt::format("{}{}", kRivalNameTerms, participant.name);
    return Localization::HasTerm(term) ? Localization::RawText(term) : ProfileScriptable::ShownName(participant.name);
}

}  // namespace

LiveOpsRankItem& LiveOpsRankItem::Create(SceneObject& parent, LiveOpsParticipant participantData, int rankNum,
                                         TryGetRankRewardDelegate tryGetRankReward) const {
    return Instantiate(*this, &parent, [&](LiveOpsRankItem& row) {
        row._participantData = participantData;
        row._tryGetRankReward = std::move(tryGetRankReward);
        row.nameText->text = ShownName(*participantData, *profileSo);
        row.ShowScore(participantData->score2);
        row.SetRank(rankNum);
        row.RefreshGraphic_Sprites();
        row.RefreshGraphic_Profile();
    });
}

void LiveOpsRankItem::HandleCreated() {
    rewardInfoButton->onClick.Add(*this, &LiveOpsRankItem::ShowRewardPreview);
}

void LiveOpsRankItem::HandleEnabled() {
    // The player may have been renamed, or the language changed, since the row was last shown.
    nameText->text = ShownName(*_participantData, *profileSo);
    if (_participantData->isPlayer) {
        Log::Error("True onEnable");
    }
}

void LiveOpsRankItem::HandleDisabled() {
    StopScoreAnimation();
    if (_participantData->isPlayer) {
        Log::Error("True onDisable");
    }
}

void LiveOpsRankItem::SetRank(int newRank) {
    _rankNum = newRank;
    rankNumText->text = newRank >= 1 ? std::to_string(newRank) : kNoRank;
    RefreshRewardButton();
}

void LiveOpsRankItem::RefreshRewardButton() {
    const LiveOpsRankRewardData* reward = _tryGetRankReward(_rankNum);
    rewardInfoButton->Object().SetActive(reward != nullptr);
    if (reward) {
        rewardInfoImage->sprite = reward->chestIcon;
    }
}

void LiveOpsRankItem::RefreshGraphic_Sprites() {
    if (_participantData->isPlayer) {
        baseBackgroundImage->sprite = playerRankItemSprite.baseBg;
        scoreBackgroundImage->sprite = playerRankItemSprite.scoreBg;
        nameText->color = playerTextColor;
        scoreText->color = playerTextColor;
        return;
    }
    const int last = Lists::Count(rankItemSprites) - 1;
    // A row without a place looks like one placed beyond every medal.
    const auto& sprites = rankItemSprites.at(_rankNum >= 1 ? Math::Clamp(_rankNum - 1, 0, last) : last);
    baseBackgroundImage->sprite = sprites.baseBg;
    if (sprites.scoreBg) {
        scoreBackgroundImage->sprite = sprites.scoreBg;
    } else {
        Log::Error("ERROR: scoreBg is NULL rank.{}", _rankNum);
    }
}

void LiveOpsRankItem::RefreshGraphic_Profile() {
    if (!_participantData->isPlayer) {
        _profileVisualView->RefreshRandomProfile(_participantData->frameIndex, _participantData->avatarIndex);
    }
}

void LiveOpsRankItem::ShowRewardPreview() {
    if (const LiveOpsRankRewardData* reward = _tryGetRankReward(_rankNum)) {
        RewardPreviewMaster::Instance->ShowReward(*rewardPreviewParent, rewardPreviewParent->Position(),
                                                  reward->resources);
    }
}

void LiveOpsRankItem::ShowScore(int score) {
    scoreText->text = std::to_string(score);
}

void LiveOpsRankItem::ScoreAnimation(float duration) {
    StopScoreAnimation();
    LiveOpsParticipantData& data = *_participantData;
    if (data.score2 < data.score1) {
        const int start = std::exchange(data.score2, data.score1);
        count_ = StartRoutine(CountScore(start, data.score1, duration));
    }
}

Routine LiveOpsRankItem::CountScore(int start, int end, float duration) {
    co_await Seconds(kCountDelay);
    float elapsed = 0;
    for (float progress = 0; progress < 1; co_await NextFrame()) {
        elapsed += Time::Delta();
        progress = Math::Progress(elapsed, duration);
        const int shown =
            Math::TruncateToInt(Math::LerpUnclamped<float>(start, end, scoreAnimationCurve.Evaluate(progress)));
        ShowScore(shown);
        Log::Error("scoreIEnum {} {} {} {} {}", _participantData->name, progress, shown, start, end);
    }
}

void LiveOpsRankItem::StopScoreAnimation() {
    if (count_.IsSet()) {
        count_.Stop();
        count_.Reset();
        // The score has been marked as shown, so no later count would reach it.
        ShowScore(_participantData->score2);
    }
}

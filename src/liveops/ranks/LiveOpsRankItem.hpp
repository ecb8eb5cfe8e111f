#pragma once

#include "liveops/common/LiveOpsParticipant.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

class Button;
class Image;
class ProfileScriptable;
class ProfileVisualView;
class Sprite;
class Text;
struct LiveOpsRankRewardData;

/// The backgrounds of a row and of its score.
struct LiveOpsRankItemSprite {
    Ref<Sprite> baseBg;
    Ref<Sprite> scoreBg;
};

/// One row of a ranking: rank, face, name, score, and the chest that the rank would win.
class LiveOpsRankItem : public Component {
public:
    /// Null for a rank that wins nothing.
    using TryGetRankRewardDelegate = std::function<const LiveOpsRankRewardData*(int rank)>;

    Ref<Text> rankNumText;
    Ref<Text> nameText;
    Ref<Text> scoreText;
    /// By the rank that a row is created with, which it keeps however it moves later. The last serves all further
    /// ranks.
    std::vector<LiveOpsRankItemSprite> rankItemSprites;
    LiveOpsRankItemSprite playerRankItemSprite;
    Ref<Button> rewardInfoButton;
    Ref<Image> rewardInfoImage;
    Ref<ProfileScriptable> profileSo;
    Ref<ProfileVisualView> _profileVisualView;
    Ref<SceneObject> rewardPreviewParent;
    Ref<Image> baseBackgroundImage;
    Ref<Image> scoreBackgroundImage;
    Color playerTextColor;
    AnimationCurve scoreAnimationCurve;

    /// Called on the template.
    LiveOpsRankItem& Create(SceneObject& parent, LiveOpsParticipant participantData, int rankNum,
                            TryGetRankRewardDelegate tryGetRankReward) const;

    const LiveOpsParticipantData& GetParticipantData() const { return *_participantData; }
    void UpdateParticipantData(LiveOpsParticipant data) { _participantData = std::move(data); }
    /// Shows ranks from 1 up; a lower one shows a dash, no reward, and the backgrounds of the last rank in the list.
    void SetRank(int newRank);
    void ShowRewardPreview();
    /// Counts from the score last shown up to the present one, which counts as shown from now on.
    void ScoreAnimation(float duration);

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void RefreshGraphic_Sprites();
    void RefreshGraphic_Profile();
    void RefreshRewardButton();
    void ShowScore(int score);
    Routine CountScore(int start, int end, float duration);
    void StopScoreAnimation();

    LiveOpsParticipant _participantData = std::make_shared<LiveOpsParticipantData>();
    TryGetRankRewardDelegate _tryGetRankReward;
    int _rankNum = 0;
    RoutineHandle count_;
};

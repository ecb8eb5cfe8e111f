#pragma once

#include "match3/engine/kinds/ColorUtility.hpp"
#include "platform/scene/Component.hpp"

class Curtain;
class Match3Runner;
class ScriptableLevelData;

/// Has the curtains of some levels drawn wider than the cells that they cover, as over a hole in the board.
class CurtainOffsetModifier final : public Component {
public:
    struct CurtainOffsetData {
        /// `NONE` is any colour.
        Match3::ColorMask colorMask = Match3::ColorUtility::NONE;
        /// An empty list is any id.
        std::vector<int> ids;
        Vector2Int offsetTopLeft;
        Vector2Int offsetBottomRight;

        bool AppliesTo(const Curtain& curtain) const;
    };

    struct LevelCurtainOffsetData {
        Ref<ScriptableLevelData> scriptableLevelData;
        /// Of those that apply to a curtain, the last one wins.
        std::vector<CurtainOffsetData> curtainOffsetDatas;
    };

    std::vector<LevelCurtainOffsetData> levelCurtainOffsetDatas;

    void HandleCreated() override;

private:
    void CheckCurtainOffsets();

    Ref<Match3Runner> runner;
};

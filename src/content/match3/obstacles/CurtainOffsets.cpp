#include "content/match3/obstacles/CurtainOffsets.hpp"

#include "content/match3/LevelAssets.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/presentation/obstacles/CurtainOffsetModifier.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

using Offsets = std::vector<CurtainOffsetModifier::CurtainOffsetData>;

/// By the name of the level's file.
const std::map<std::string, Offsets> kOffsetsByLevel = {
    // The puppet theatre's curtains reach out over the notches in its sides.
    {"037",
     {{.colorMask = Match3::ColorUtility::YELLOW, .offsetTopLeft = {-1, 0}},
      {.colorMask = Match3::ColorUtility::GREEN, .offsetBottomRight = {1, 0}}}},
};

}  // namespace

void AddCurtainOffsets(Scene& scene) {
    auto& modifier = scene.Add("Curtain offsets").Add<CurtainOffsetModifier>();
    for (const auto& levels : {Levels().preLoopLevels, Levels().loopLevels}) {
        for (const Ref<ScriptableLevelData>& level : levels) {
            if (const auto found = kOffsetsByLevel.find(level->Name()); found != kOffsetsByLevel.end()) {
                modifier.levelCurtainOffsetDatas.push_back({level, found->second});
            }
        }
    }
}

/*
 * Gives the curtains of the loaded level their drawing offsets, once the grid's contents exist.
 * Each entry goes to the curtains that match its colours and ids.
 */
#include "match3/presentation/obstacles/CurtainOffsetModifier.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/presentation/obstacles/CurtainGraphic.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

void ApplyToCurtains(const CurtainOffsetModifier::CurtainOffsetData& offsets) {
    for (const Curtain* curtain : Scenes::FindAll<Curtain>()) {
        // A curtain without such a graphic is skipped.
        auto* graphic = curtain->Object().FindInChildren<CurtainGraphic>();
        if (graphic && offsets.AppliesTo(*curtain)) {
            graphic->SetOffsets(offsets.offsetTopLeft, offsets.offsetBottomRight);
        }
    }
}

}  // namespace

bool CurtainOffsetModifier::CurtainOffsetData::AppliesTo(const Curtain& curtain) const {
    // NONE fits any colour; otherwise one shared colour is enough. An empty id list fits any id,
    // and both tests must pass.
    const bool hasColor = colorMask == Match3::ColorUtility::NONE || (colorMask & curtain.ColorGroup()) != 0;
    return hasColor && (ids.empty() || Lists::Contains(ids, curtain.Id()));
}

void CurtainOffsetModifier::HandleCreated() {
    runner = Scenes::Find<Match3Runner>();
    // The grid may be there already, in which case waiting for the event could miss it.
    if (runner->HasGeneratedGrid()) {
        CheckCurtainOffsets();
    } else {
        runner->GridContentsCreated.Add(*this, &CurtainOffsetModifier::CheckCurtainOffsets);
    }
}

void CurtainOffsetModifier::CheckCurtainOffsets() {
    for (const LevelCurtainOffsetData& level : levelCurtainOffsetDatas) {
        if (level.scriptableLevelData == runner->loadedLevel) {
            // Entries run in order and SetOffsets replaces, so the last one that fits a curtain
            // wins.
            std::ranges::for_each(level.curtainOffsetDatas, ApplyToCurtains);
        }
    }
}

/*
 * Pays points for powerups fired during a level and floats them over the board. On start it
 * subscribes to the item, combo and win events, but only if the race is active at that moment. The
 * item and combo handlers turn what fired into a pair of kinds, look up its score and pass it to
 * `OnAttackerApplying`, which pays at once or, for a color attack, when the attack has finished.
 * The sum in `levelScore` reaches the shared scriptable only through `OnWin`, so a level that is
 * not won hands over nothing.
 */
#include "liveops/race/HyperRushScoreManager.hpp"

#include "liveops/race/HyperRushScoreDisplayer.hpp"
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/PowerupItem.hpp"
#include "match3/powerups/combos/PowerupCombo_ColorOther.hpp"
#include "match3/powerups/combos/PowerupCombo_FlyingFlying.hpp"
#include "match3/powerups/combos/PowerupCombo_FlyingOther.hpp"
#include "match3/powerups/combos/SweepingCombos.hpp"
#include "platform/core/Failures.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

using enum ShopEnum;
constexpr ShopEnum kAlone = LiveOpsScriptable_HyperRush::kAlone;

// A type without a case ends in `Fail`, so a new powerup needs its own line here.
ShopEnum GetShopEnumFromPowerupType(ItemTypeEnum type) {
    switch (type) {
        case ItemTypeEnum::LineClearer:
            return PowerUpRocket;
        case ItemTypeEnum::AreaClearer:
            return PowerUpBomb;
        case ItemTypeEnum::ColorClearer:
            return PowerUpDiscoBall;
        case ItemTypeEnum::FlyingClearer:
            return PowerUpPropeller;
        default:
            Fail("Item type {} is no powerup", static_cast<int>(type));
    }
}

template <class Combo>
bool Is(const PowerupCombo& combo) {
    return dynamic_cast<const Combo*>(&combo) != nullptr;
}

/// An orb with another powerup scores as that powerup alone.
std::pair<ShopEnum, ShopEnum> GetShopEnumsFromCombo(const PowerupCombo& combo) {
    // A rocket with an orb gives {PowerUpRocket, kAlone}, while two orbs have a combo class of
    // their own and give the disco ball twice.
    if (const auto* withOrb = dynamic_cast<const PowerupCombo_ColorOther*>(&combo)) {
        return {GetShopEnumFromPowerupType(withOrb->GetOtherPowerupType()), kAlone};
    }
    if (const auto* carried = dynamic_cast<const PowerupCombo_FlyingOther*>(&combo)) {
        return {PowerUpPropeller, GetShopEnumFromPowerupType(carried->GetOtherPowerupType())};
    }
    if (Is<PowerupCombo_FlyingFlying>(combo)) {
        return {PowerUpPropeller, PowerUpPropeller};
    }
    if (Is<PowerupCombo_LineLine>(combo)) {
        return {PowerUpRocket, PowerUpRocket};
    }
    if (Is<PowerupCombo_LineArea>(combo)) {
        return {PowerUpRocket, PowerUpBomb};
    }
    if (Is<PowerupCombo_AreaArea>(combo)) {
        return {PowerUpBomb, PowerUpBomb};
    }
    if (Is<PowerupCombo_ColorColor>(combo)) {
        return {PowerUpDiscoBall, PowerUpDiscoBall};
    }
    Fail("The race has no points for this combo");
}

// The points stand over `cellB`, except for an orb combo with `isColorFirst` unset, which takes
// `cellA`.
Vector3 PlaceOf(const PowerupCombo& combo) {
    const auto* withOrb = dynamic_cast<const PowerupCombo_ColorOther*>(&combo);
    return (withOrb && !withOrb->isColorFirst ? combo.cellA : combo.cellB)->Object().Position();
}

}  // namespace

void HyperRushScoreManager::HandleStarted() {
    if (!scriptable->IsActiveState()) {
        return;
    }
    if (auto* runner = Scenes::Find<Match3Runner>()) {
        runner->Win.Add(*this, &HyperRushScoreManager::OnWin);
    }
    PowerupItem::Applying.Add(*this, &HyperRushScoreManager::OnPowerupItemApplying);
    PowerupCombo::Applying.Add(*this, &HyperRushScoreManager::OnPowerupComboApplying);
}

void HyperRushScoreManager::OnWin() {
    scriptable->LevelScore = levelScore;
}

void HyperRushScoreManager::OnPowerupItemApplying(PowerupItem& item) {
    // An item made by a combo is skipped, as the combo itself is paid in `OnPowerupComboApplying`
    // and would otherwise count twice.
    if (!item.CreatorCombo()) {
        const int score = scriptable->GetScore(GetShopEnumFromPowerupType(item.Type()), kAlone);
        OnAttackerApplying(item, score, item.Object().Position());
    }
}

void HyperRushScoreManager::OnPowerupComboApplying(PowerupCombo& combo) {
    const auto [type1, type2] = GetShopEnumsFromCombo(combo);
    OnAttackerApplying(combo, scriptable->GetScore(type1, type2), PlaceOf(combo));
}

void HyperRushScoreManager::OnAttackerApplying(IGridAttacker& attacker, int score, Vector3 place) {
    if (auto* colorAttacker = dynamic_cast<IColorAttacker*>(&attacker)) {
        StartRoutine(FollowColorAttack(attacker, *colorAttacker, score, place));
    } else {
        levelScore += score;
        defaultScoreDisplayerTemplate->Create(place, score).AnimateAndHide();
    }
}

// The attacker is only touched before the first wait.
Routine HyperRushScoreManager::FollowColorAttack(IGridAttacker& attacker, IColorAttacker& colorAttacker, int score,
                                                 Vector3 place) {
    const Ref<HyperRushScoreDisplayer> text = colorClearerScoreDisplayerTemplate->Create(place, 0);
    bool isFinished = false;
    // Declared after `text` and `isFinished`, so it is destroyed before them and no handler
    // outlives what it captures by reference.
    SubscriptionScope scope;
    // With a score of 5 and three targets the text climbs 5, 10, 15, while `levelScore` gains 5 at
    // the end.
    colorAttacker.TargetAdded.Add(scope, [&] { text->SetScore(text->Score() + score); });
    attacker.AttackFinished.Add(scope, [&] { isFinished = true; });
    co_await Until([&] { return isFinished; });

    // The text grows with every target, but the race is paid once.
    levelScore += score;
    text->AnimateAndHide();
}

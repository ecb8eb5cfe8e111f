/*
 * Defines the four boosters' data assets, each with its unlock level, gem price, texts and icon.
 * The accessors pass a setup function to Assets::Define, and these share Describe, which derives
 * text keys and the icon path from one name.
 */
#include "content/services/BoosterAssets.hpp"

#include "platform/core/Strings.hpp"
#include "platform/render/Sprite.hpp"

namespace {

struct BoosterTerms {
    int requiredLevel;
    int priceInGems;
};

// The name has to match the text keys and the icon file: "Hammer" gives "Resource/Hammer",
// "Booster/Hammer/Prompt" and "ui/icons/hammer", the icon alone in lower case.
void Describe(BoosterData& booster, const std::string& name, BoosterTerms terms) {
    booster.requiredLevel = terms.requiredLevel;
    booster.price = terms.priceInGems;
    booster.boosterName = "Resource/" + name;
    booster.description = "Booster/" + name + "/Prompt";
    booster.icon = Sprite::Named("ui/icons/" + Strings::ToLower(name));
}

}  // namespace

BoosterData_CellExploder& HammerData() {
    return Assets::Define<BoosterData_CellExploder>(
        "HammerData", [](BoosterData& hammer) { Describe(hammer, "Hammer", {.requiredLevel = 9, .priceInGems = 40}); });
}

BoosterData_RowExploder& GunData() {
    return Assets::Define<BoosterData_RowExploder>(
        "GunData", [](BoosterData& gun) { Describe(gun, "Gun", {.requiredLevel = 14, .priceInGems = 60}); });
}

BoosterData_ColumnExploder& AnvilData() {
    return Assets::Define<BoosterData_ColumnExploder>(
        "AnvilData", [](BoosterData& anvil) { Describe(anvil, "Anvil", {.requiredLevel = 17, .priceInGems = 60}); });
}

BoosterData_Shuffle& ShuffleData() {
    // Takes its own type rather than BoosterData, to set the confirmation text as well.
    return Assets::Define<BoosterData_Shuffle>("ShuffleData", [](BoosterData_Shuffle& shuffle) {
        Describe(shuffle, "Shuffle", {.requiredLevel = 19, .priceInGems = 30});
        shuffle.confirmationText = "Booster/Shuffle/Confirm";
    });
}

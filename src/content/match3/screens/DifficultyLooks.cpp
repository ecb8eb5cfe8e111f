/*
 * Four parts of the level's interface get a normal, a hard and a super hard appearance here. Each
 * public function passes its images and texts to Dress, with a lambda that fills in a theme from a
 * Look. Dress defines one theme for each of the three looks and hands them, with the target, to a
 * DifficultyBasedThemeManager on the given object.
 */
#include "content/match3/screens/DifficultyLooks.hpp"

#include "content/theme/Widgets.hpp"
#include "match3/level/themes/LevelThemes.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"

#include <fmt/core.h>

using namespace Widgets;

namespace {

struct Look {
    /// The ending of the names of this difficulty's sprites.
    std::string_view name;
    // Colours the victory ribbon and the lettering of the goal panel and the out of moves band,
    // while the ribbon hue below serves the dialog's header. The two differ only in kNormal, which
    // is blue with an orange ribbon.
    Hue body;
    Hue ribbon;
    std::string_view dialogPanel;

    // Joins the two names with an underscore: "level/hud/panel" becomes "level/hud/panel_hard" for
    // kHard. A sprite is therefore needed under each of the three endings.
    Ref<Sprite> Variant(std::string_view sprite) const { return Sprite::Named(fmt::format("{}_{}", sprite, name)); }
};

constexpr Look kNormal{"normal", Hue::Blue, Hue::Orange, "ui/panel"};
constexpr Look kHard{"hard", Hue::Red, Hue::Red, "ui/panel_hard"};
constexpr Look kSuperHard{"super", Hue::Purple, Hue::Purple, "ui/panel_super"};

/// The name of the lettering that suits a shape of that hue.
std::string LetteringOn(Hue hue) {
    // The asset's name carries the number of the hue, so parts of the same hue ask for the same
    // lettering.
    const auto outline = [hue](TextLook& look) { look.effects = {.outline = EdgeOf(hue), .shadow = EdgeOf(hue)}; };
    return Assets::Define<TextLook>(fmt::format("Lettering {}", static_cast<int>(hue)), outline).Name();
}

/// `define` fills in the theme of one look.
template <class TTheme>
void Dress(SceneObject& object, std::string_view part, typename TTheme::ThemeTarget target,
           void (*define)(TTheme&, const Look&)) {
    // The part goes into the name as well, as in "Dialog hard", to keep the themes of different
    // parts apart. The inner lambda refers to locals of Dress, so it relies on being run before
    // Dress returns.
    const auto themeOf = [&](const Look& look) -> TTheme& {
        return Assets::Define<TTheme>(fmt::format("{} {}", part, look.name),
                                      [&](TTheme& theme) { define(theme, look); });
    };
    auto& manager = object.Add<DifficultyBasedThemeManager<TTheme>>();
    manager.normalTheme = themeOf(kNormal);
    manager.hardTheme = themeOf(kHard);
    manager.superHardTheme = themeOf(kSuperHard);
    manager.target = std::move(target);
}

}  // namespace

void DressGoalPanel(SceneObject& manager, Image& panel, Image& medallion, Text& moves) {
    Dress<LevelTargetDisplayerTheme>(manager, "GoalPanel", {panel, medallion, TermOf(moves)},
                                     [](auto& theme, const Look& look) {
                                         theme.background = look.Variant("level/hud/panel");
                                         theme.limitIcon = look.Variant("level/hud/medallion");
                                         theme.limitFont = LetteringOn(look.body);
                                     });
}

void DressDialog(SceneObject& manager, const Dialog& dialog, Image& inset) {
    // The dialog's panel must have a child called "Panel" with an Image, because the result of the
    // search is used at once.
    const UiScreenDifficultyBasedThemeTarget target{WholeOf(dialog.title).Get<Image>(), TermOf(dialog.title),
                                                    dialog.panel.FindChild("Panel")->Get<Image>(), inset};
    Dress<UiScreenDifficultyBasedTheme>(manager, "Dialog", target, [](auto& theme, const Look& look) {
        theme.header = Sprite::Named(HuedSprite("ribbon", look.ribbon));
        theme.headerFont = LetteringOn(look.ribbon);
        theme.background = Sprite::Named(look.dialogPanel);
        // The inset looks the same at every difficulty, unlike the panel behind it.
        theme.contentBackground = Sprite::Named("ui/inset");
    });
}

void DressVictoryRibbon(SceneObject& manager, Image& ribbon) {
    Dress<LevelCompletedScreenTheme>(manager, "VictoryRibbon", {ribbon}, [](auto& theme, const Look& look) {
        // This ribbon takes the body's hue, so on a normal level it is blue where a dialog's is
        // orange.
        theme.ribbon = Sprite::Named(HuedSprite("ribbon", look.body));
    });
}

void DressOutOfMovesBand(SceneObject& manager, Image& band, Text& label) {
    Dress<OutOfMovesScreenTheme>(manager, "OutOfMovesBand", {band, TermOf(label)}, [](auto& theme, const Look& look) {
        theme.background = look.Variant("level/screens/band");
        theme.font = LetteringOn(look.body);
    });
}

#pragma once

#include "content/home/HomeParts.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "liveops/common/LiveOpsHUDButtonBase.hpp"

class HUDButton_Play;
class LiveOpsRankItem;

// What the two events and the leaderboard have in common.

/// Where the main button of a full screen stands.
constexpr Widgets::Box kEventActionBox = Widgets::Bottom(0, 112, 440, 160);

/// A menu that fills the display.
struct EventScreen {
    /// Fades in when it is switched on.
    SceneObject& content;
    /// For scenery, as large as the display.
    SceneObject& backdrop;
    /// Of the reference size, in the middle.
    SceneObject& stage;
    /// The same, over the stage. It holds the title and the close button.
    SceneObject& front;
    Button& close;
};

EventScreen AddEventScreen(SceneObject& root, std::string_view titleTerm, Hue hue);
/// The home scene's play button, at the foot of a screen.
HUDButton_Play& AddEventPlayButton(const EventScreen& screen);

/// A row about 150 high. Its background, `baseBackgroundImage`, covers `background`, and is left without a sprite.
LiveOpsRankItem& AttachRankRow(SceneObject& root, Vector2 size, Widgets::Box background, std::string_view scoreIcon,
                               TextStyle nameStyle);

/// Makes `root` an event's HUD button.
template <class HudButton>
HudButton& AttachEventButton(SceneObject& root, std::string_view icon, Hue hue) {
    using namespace Widgets;
    kSideButton.ApplyTo(root);
    auto& hud = root.Add<HudButton>();
    hud.eventHolder = HomeEvents();
    hud.textHolder = ResourceTexts();
    hud.button = AttachHudDisc(root, icon, hue);
    IconOf(*hud.button).Object().SetLocalScale(1.15f);
    hud.timerText = AddButtonStrip(root);

    Text& word = AddBadge(root, "", Bottom(0, 24, 172, 58), Hue::Green);
    hud.startLocalize = TermOf(word);
    hud.startGraphicObject = WholeOf(word);
    Breathe(WholeOf(word), 1.08f);
    AddBounce(hud);
    return hud;
}

struct InvitationLook {
    MenuEnum id;
    std::string_view title;
    std::string_view banner;
    std::string_view text;
    Hue hue;
    float height;
};

template <class Menu>
struct Invitation {
    Menu& menu;
    SceneObject& panel;
    /// 780 by 440, at the top of the panel.
    SceneObject& banner;
};

/// Makes `root` an event's entry menu. Whatever `height` has beyond 1130 is free, between the text and the timer.
template <class Menu>
Invitation<Menu> AttachInvitation(SceneObject& root, const InvitationLook& look) {
    using namespace Widgets;
    const Dialog dialog = AddDialog(root, look.title, {920, look.height}, {.ribbon = look.hue});
    auto& menu = AttachMenu<Menu>(root, look.id, dialog.content);
    menu.closeButton = dialog.close;
    menu.eventHolder = HomeEvents();

    SceneObject& banner = AddImage(dialog.panel, look.banner, Top(0, -340, 780, 440)).Object();
    AddLabel(dialog.panel, look.text, Top(0, -665, 760, 180));
    menu.timerText = AddTimer(dialog.panel, Bottom(10, 300, 300, 66));
    menu.mainButton = AddButton(dialog.panel, "Join", "Event/Join", Bottom(0, 168, 480, 150));
    return {menu, dialog.panel, banner};
}

/*
 * Builds the profile, settings, language and rating menus and connects their controls to the
 * player's shared records. The profile and settings menus are created directly under the given
 * parent, while the language and rating menus are defined as templates, held by the language
 * button and the rating master. Each builder makes its dialog first, attaches the menu component
 * to it, and then fills the component's fields as the controls are created. The menus share the
 * home event holder instead of holding each other, so a button can ask for a menu it does not
 * know. Sprite pairs run from off to on throughout.
 */
#include "content/home/PersonalMenus.hpp"

#include "content/SceneNames.hpp"
#include "content/framework/Sounds.hpp"
#include "content/home/HomeParts.hpp"
#include "content/home/Loading.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/services/SavedValueAssets.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/AudioTrack.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/settings/SettingToggleImpl.hpp"
#include "framework/values/ScriptableValue.hpp"
#include "home/profile/MergeMenu_Profile.hpp"
#include "home/profile/MergeMenu_ProfileHelper.hpp"
#include "home/profile/MergeMenu_ProfileTabs.hpp"
#include "home/queue/MenuEnum.hpp"
#include "home/rating/MenuMaster_RateUs.hpp"
#include "home/rating/MergeMenu_RateUs.hpp"
#include "home/rating/MergeMenu_RateUsStarManager.hpp"
#include "home/settings/MergeMenu_Setting.hpp"
#include "home/settings/MergeMenu_SettingsButton.hpp"
#include "home/settings/MergeMenu_SettingsLanguage.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Localization.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/TextField.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/profile/ProfileScriptable.hpp"
#include "services/profile/ProfileVisualView.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/saved/SavedValues.hpp"

#include <fmt/core.h>

using DrelkAssets::Audio::AudioTrack;
using DrelkAssets::Audio::ScriptableAudio;
using DrelkAssets::Settings::SettingToggleImpl_AudioTrack;
using DrelkAssets::Settings::SettingToggleImpl_Vibration;

using namespace Widgets;

namespace {

// --- Profile ---

constexpr float kPictureSize = 176;

// Makes the cell that a profile page repeats in its grid. Avatars and frames differ only in the
// item type, which must offer the fields set here; the main picture is left without a sprite
// because it depends on the item shown.
template <class Item>
Item& PictureTemplate(std::string_view name) {
    return DefineTemplate<Item>(name, [](SceneObject& root) {
        Sized(kPictureSize).ApplyTo(root);
        auto& item = root.Add<Item>();
        item.profileSO = PlayerProfile();
        item.mainButton = AttachPictureButton(root, "ui/card");
        SceneObject& face = FaceOf(*item.mainButton).Object();
        item.mainImage = AddImage(face, "", Fill(12, 16, 12, 8));
        item.selectionIndicatorObject = AddImage(face, "ui/outline", Fill(), Color::Hex(0x58C028)).Object();
        // The check is a child of the outline, so switching the indicator object shows or hides
        // both at once.
        AddImage(*item.selectionIndicatorObject, "ui/icons/check", BottomRight(-24, 28, 76));
    });
}

// Adds one page and the tab that opens it. Every page puts its own grid in the same well, where
// the grids overlap, so only one should be active at a time. The name serves three times:
// "Avatars" names the grid, gives the tab object "AvatarsTab" and the label term
// "Profile/Avatars". The caller still has to give the returned page its item template.
template <class Page>
Page& AddProfilePage(MergeMenu_Profile& menu, SceneObject& tabs, SceneObject& well, const std::string& name) {
    const ScrollList grid = AddScrollGrid(well, name, Fill(8), Vector2(kPictureSize), 10);
    // The page component sits on the well and not on its grid, so it stays active when the grid it
    // controls is switched off.
    auto& page = well.Add<Page>();
    page.tabObject = grid.view.Object();
    page.contentTransform = grid.content;
    page.profileSO = PlayerProfile();

    Button& button = AddTab(tabs, name + "Tab", "Profile/" + name, Sized(350, 104));
    auto& tab = button.Object().Add<MergeMenu_ProfileButtonTab>();
    tab.mainButton = button;
    tab.buttonImage = FaceOf(button);
    tab.buttonSprites = {Sprite::Named("ui/tab-off"), Sprite::Named("ui/tab-on")};
    tab.tab = page;
    // Tabs are kept in the order of the calls, which is also their order in the row.
    menu.buttonTabs.push_back(tab);
    return page;
}

// Builds the portrait and the editable name, and returns the helper so that the menu can share its
// text.
MergeMenu_ProfileHelper& AddNamePlate(SceneObject& panel) {
    SceneObject& header = AddGroup(panel, "Header", Top(0, -250, 780, 230));
    AddProfileView(AddGroup(header, "Portrait", Left(115, 0, 220).Mirrored()), {}, 220);
    SceneObject& plate = AddInset(header, "NamePlate", Right(-270, 0, 520, 120).Mirrored());

    auto& naming = header.Add<MergeMenu_ProfileHelper>();
    naming.profileSO = PlayerProfile();
    // The wide inset of 110 on one side keeps a long name from running under the edit button,
    // which is 108 wide.
    naming.nameText = AddText(plate, "Name", "", Fill(26, 6, 110, 6).Mirrored(), TextStyles::kBody.Sized(52));
    // A name is the player's own text, so its digits are kept as they were entered.
    naming.nameText->localDigits = false;
    naming.nameEditButton =
        AddIconButton(plate, "EditName", "ui/icons/edit", Right(-50, 0, 108).Mirrored(), Hue::Green);

    // The field has no look of its own. It borrows the name's text while the player types.
    naming.hiddenNameInput = AddGroup(plate, "NameInput").Add<TextField>();
    naming.hiddenNameInput->label = naming.nameText;
    // Limits what can be typed, not what is shown: a longer name from the record is not shortened
    // here.
    naming.hiddenNameInput->characterLimit = 16;
    return naming;
}

// --- Settings ---

template <class Switch>
Switch& AddSwitch(SceneObject& row, const std::string& name, const std::string& icon) {
    // The button is created in its on state. Its green face is reused below as the on sprite, so
    // the hue given here also decides how the switch looks when it is on.
    Button& button = AddIconButton(row, name, icon, Sized(180), Hue::Green);
    AddLabel(button.Object(), "Settings/" + name, Bottom(0, -34, 230, 60), TextStyles::kBody.Sized(42));
    auto& setting = button.Object().Add<Switch>();
    button.onClick.Add(Sound("ui/toggle"), &ScriptableAudio::Play);
    setting._button = button;
    setting.iconImage = IconOf(button);
    // The off picture is found by adding a suffix to the icon's name, so "ui/icons/music" also
    // needs a sprite called "ui/icons/music_off".
    setting.iconSprites = {Sprite::Named(icon + "_off"), Sprite::Named(icon)};
    setting.buttonImage = FaceOf(button);
    setting.buttonSprites = {Sprite::Named(HuedSprite("round", Hue::Grey)), FaceOf(button).sprite};
    return setting;
}

// The switch handles the look and the click, while a separate toggle component on the same object
// holds the setting. For music and sound that setting is an audio track; the list takes several,
// and each switch here gets one.
void SwitchTrack(MergeMenu_SettingsButton_Switch& setting, AudioTrack& track) {
    auto& toggle = setting.Object().Add<SettingToggleImpl_AudioTrack>();
    toggle.audioTracks = {track};
    setting._toggle = toggle;
}

void AddSwitches(SceneObject& panel) {
    SceneObject& row = AddRow(AddInset(panel, "Switches", Top(0, -295, 760, 310)), "Row", Fill(0, 60, 0, 0), 60);
    SwitchTrack(AddSwitch<MergeMenu_SettingsButton_Music>(row, "Music", "ui/icons/music"), MusicTrack());
    SwitchTrack(AddSwitch<MergeMenu_SettingsButton_SFX>(row, "Sound", "ui/icons/sound"), EffectsTrack());
    auto& vibration = AddSwitch<MergeMenu_SettingsButton_Vibration>(row, "Vibration", "ui/icons/vibration");
    // Vibration has no audio track, so it gets its own kind of toggle in place of the helper
    // above. Without a toggle the switch would have nothing to change.
    vibration._toggle = vibration.Object().Add<SettingToggleImpl_Vibration>();
}

// One string is the button's name, the end of its label term and the language that gets chosen, so
// it must be one of the values that localization knows. A new language also needs a "Language/"
// term and a flag.
void AddLanguageChoice(SceneObject& column, const std::string& language, std::string_view icon) {
    Button& button = AddButtonWithIcon(column, language, icon, "Language/" + language, Sized(560, 156), Hue::Cream);
    auto& choice = button.Object().Add<MergeMenu_SettingsLanguage_Button>();
    choice._button = button;
    choice.languageName = language;
    // The choice is given the start-up scene to load, so a new language takes hold from the
    // beginning instead of in texts that are already on screen.
    choice.startLoadinScene = SceneValue(SceneNames::kStartUp);
    choice.checkMarkObject =
        AddImage(FaceOf(button).Object(), "ui/icons/check", Right(-66, 12, 92).Mirrored()).Object();
}

void BuildLanguageMenu(SceneObject& root) {
    // A template's root is not placed by a box as a group is, so it has to be stretched to fill
    // the parent it is put under.
    root.Rect().Stretch();
    const Dialog dialog = AddDialog(root, "Settings/Language", {780, 640}, {.ribbon = Hue::Blue, .hasArch = false});
    auto& menu = AttachMenu<MergeMenu_SettingsLanguage>(root, MenuEnum::SettingsLanguage, dialog.content);
    menu.closeButton = dialog.close;
    menu.eventHolder = HomeEvents();
    SceneObject& column = AddColumn(dialog.panel, "Languages", Fill(60, 80, 60, 120), 30);
    AddLanguageChoice(column, Localization::kPersian, "home/flag-persian");
    AddLanguageChoice(column, Localization::kEnglish, "home/flag-english");
}

// --- Rate us ---

MergeMenu_RateUsStarButton& AddStar(SceneObject& row, int number) {
    Button& button = AddPictureButton(row, fmt::format("Star{}", number), "ui/icons/star-empty", Sized(140));
    // The lit star lies over the empty one. The clips below change only the lit image, so the
    // empty star remains visible whenever the lit one is transparent.
    SceneObject& lit = AddImage(FaceOf(button).Object(), "ui/icons/star", Fill()).Object();
    auto& star = button.Object().Add<MergeMenu_RateUsStarButton>();
    star._button = button;
    star.numText = AddText(button.Object(), "Number", "", Bottom(0, -20, 80, 50), TextStyles::kNote);
    star._animator = button.Object().Add<Animator>();
    // A single key at time 0 simply sets the value: this clip hides the lit star and "Show" makes
    // it opaque. "InitialFlash" pulses it to 0.7 over 0.6 seconds, while "Show" also grows it from
    // 0.3 to full size and plays the sound at its first moment.
    star._animator->Add(Clip("IdleOff").On(lit).Alpha({{0, 0}}));
    star._animator->Add(Clip("InitialFlash").On(lit).Alpha(Keys::Pulse(0, 0.7f, 0.6f)));
    star._animator->Add(Clip("Show")
                            .On(lit)
                            .Alpha({{0, 1}})
                            .Scale(Keys::Ramp(0.3f, 1, 0.3f, Ease::OutBack))
                            .At(0, Sound("reward/star"), &ScriptableAudio::Play));
    return star;
}

void BuildRateUsMenu(SceneObject& root) {
    constexpr int kStars = 5;
    root.Rect().Stretch();
    const Dialog dialog = AddDialog(root, "RateUs/Title", {900, 1120});
    auto& menu = AttachMenu<MergeMenu_RateUs>(root, MenuEnum::RateUs, dialog.content);
    // The menu has its own canvas above the ordinary menus, so it can open while one of them is
    // still showing.
    menu._canvas = AttachCanvas(root, CanvasOrder::kOverMenu);
    menu.closeButton = dialog.close;
    AddPrize(dialog.panel, "story/puppy", Top(0, -290, 300));
    AddLabel(dialog.panel, "RateUs/Question", Top(0, -540, 740, 140));

    // The row's manager starts its stars, so it comes after them.
    SceneObject& row = AddRow(dialog.panel, "Stars", Bottom(0, 405, 780, 150), 10);
    menu.starManager = AddGroup(dialog.panel, "Rating").Add<MergeMenu_RateUsStarManager>();
    for (int number = 1; number <= kStars; ++number) {
        // Stars are added from left to right, so the star numbered 1 is at index 0 and the star
        // numbered 5 at index 4. Both the list and the row depend on this order.
        menu.starManager->StarButtons.push_back(AddStar(row, number));
    }

    // Created grey because no star is chosen yet. The grey face then becomes the first of the two
    // sprites, so another hue here would also change the button's inactive look.
    menu.mainButton = AddButton(dialog.panel, "Rate", "RateUs/Send", Bottom(0, 168, 460, 156), Hue::Grey);
    menu.mainButtonImage = FaceOf(*menu.mainButton);
    menu.mainButtonSprites = {menu.mainButtonImage->sprite, Sprite::Named(HuedSprite("button", Hue::Green))};
    menu.layerHolder = HomeLayers();
    // These are text terms and not finished sentences, so they need entries in every language.
    menu.rateUsDoneString = "RateUs/Thanks";
    menu.rateUsNoStarSelectedString = "RateUs/ChooseFirst";
    menu.eventHolder = HomeEvents();
}

}  // namespace

void AddProfileMenu(SceneObject& menus) {
    SceneObject& root = AddGroup(menus, "ProfileMenu");
    const Dialog dialog = AddDialog(root, "Profile/Title", {940, 1190}, {.ribbon = Hue::Turquoise});
    auto& menu = AttachMenu<MergeMenu_Profile>(root, MenuEnum::Profile, dialog.content);
    menu.closeButton = dialog.close;
    menu.eventHolder = HomeEvents();
    menu.profileHelper = AddNamePlate(dialog.panel);
    // The menu and the helper hold the same text object, so a change made through either one shows
    // in the same place.
    menu.nameText = menu.profileHelper->nameText;

    // Two tabs of 350 with a gap of 10 take 710 of the 780 available; a third page would need
    // narrower tabs.
    SceneObject& tabs = AddRow(dialog.panel, "Tabs", Top(0, -442, 780, 104), 10);
    SceneObject& well = AddInset(dialog.panel, "Pictures", Fill(72, 96, 72, 490));
    // Avatars come first, which makes theirs the first tab in the menu's list. The item template
    // is set on the page after its tab is wired, so nothing may open a page before this function
    // is done.
    AddProfilePage<MergeMenu_ProfileTabAvatar>(menu, tabs, well, "Avatars")._profileAvatarSelectionItem =
        PictureTemplate<ProfileAvatarSelectionItem>("Avatar");
    AddProfilePage<MergeMenu_ProfileTabFrame>(menu, tabs, well, "Frames")._profileFrameSelectionItem =
        PictureTemplate<ProfileFrameSelectionItem>("Frame");
}

void AddSettingsMenu(SceneObject& menus) {
    SceneObject& root = AddGroup(menus, "SettingsMenu");
    const Dialog dialog = AddDialog(root, "Settings/Title", {900, 1010}, {.ribbon = Hue::Blue});
    auto& menu = AttachMenu<MergeMenu_Setting>(root, MenuEnum::Settings, dialog.content);
    menu.closeButton = dialog.close;
    menu.eventHolder = HomeEvents();
    menu.playerDataHolder = PlayerRecord();
    menu.versionText = AddText(dialog.panel, "Version", "", Bottom(0, 120, 700, 50), TextStyles::kNote);
    // The version keeps its plain digits in every language, so it can be compared or quoted as it
    // is.
    menu.versionText->localDigits = false;
    AddSwitches(dialog.panel);

    Button& languageButton = AddButtonWithIcon(dialog.panel, "Language", "ui/icons/language", "Settings/Language",
                                               Bottom(0, 440, 580, 150), Hue::Blue);
    auto& language = languageButton.Object().Add<MergeMenu_SettingsButton_Language>();
    language._button = languageButton;
    // The language menu is not built into this dialog. The button holds a template and a parent,
    // and that parent is this dialog's content, so the language menu lies inside the settings menu
    // and is hidden along with it.
    language.settingsLanguagePref = DefineTemplate<MergeMenu_SettingsLanguage>("LanguageMenu", BuildLanguageMenu);
    language.menuParent = dialog.content;

    Button& rateButton = AddButtonWithIcon(dialog.panel, "RateUs", "ui/icons/rate", "Settings/RateUs",
                                           Bottom(0, 264, 580, 150), Hue::Orange);
    auto& rate = rateButton.Object().Add<MergeMenu_SettingsButton_RateUs>();
    rate._button = rateButton;
    // Unlike the language button, this one gets no template or parent. It has only the shared
    // events, through which the rating master can be reached.
    rate.eventHolder = HomeEvents();
}

// Sets up the rating menu's master, which holds the template and the parent to open it under, and
// a helper with the saved numbers, level, player and remote data that the timing can draw on. The
// helper is created first because the master refers to it.
void AddRateUs(SceneObject& menus) {
    SceneObject& root = AddGroup(menus, "RateUsMaster");
    auto& timing = root.Add<MenuMaster_RateUsHelper>();
    timing.saveInt_RateUsAutoOpenedLevel = SavedInt("RateUsAutoOpenedLevel");
    timing.saveInt_RateUsDoneStarCount = SavedInt("RateUsDoneStarCount");
    timing.playMatch3Holder = LevelHolder();
    timing.eventHolder = HomeEvents();
    timing.remoteHolderSmallData = RemoteSmallData();
    timing.playerDataHolder = PlayerRecord();

    auto& master = root.Add<MenuMaster_RateUs>();
    // The menu opens under this object and not under the settings dialog, so it does not depend on
    // that dialog being open.
    master.menuParent = root;
    master.menuPref = DefineTemplate<MergeMenu_RateUs>("RateUsMenu", BuildRateUsMenu);
    master.eventHolder = HomeEvents();
    master.rateUsHelper = timing;
}

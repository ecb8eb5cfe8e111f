/*
 * Builds a gallery of widgets on one screen to prove that they can be made and drawn together, and
 * checks a dialog's close button while the game is paused. The gallery is filled by three helpers,
 * two for the dialog's panel and one for the screen's root, whose fixed offsets must be kept in
 * step to avoid overlaps. Show supplies the camera and canvas, runs the caller's recipe and lets
 * half a second pass, so a test can draw or press straight away.
 */
#include "content/theme/Widgets.hpp"
#include "framework/screens/UiScreen.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/render/Camera.hpp"
#include "platform/text/Localization.hpp"
#include "platform/ui/Masks.hpp"
#include "platform/ui/ScreenPoints.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/Toggle.hpp"
#include "support/PixelTest.hpp"

#include <cstdlib>

using namespace Widgets;

namespace {

void AddGalleryControls(SceneObject& panel) {
    // Eight hues make two rows of four: 4 * 205 + 3 * 10 = 850 of 860 across, and 2 * 120 + 10 =
    // 250 of 260 down. A ninth hue would not fit.
    SceneObject& buttons = AddGrid(panel, "Buttons", Top(0, -250, 860, 260), {205, 120}, 10);
    // Eight round buttons fill the row exactly: 8 * 104 + 7 * 4 = 860.
    SceneObject& rounds = AddRow(panel, "Rounds", Top(0, -440, 860, 110), 4);
    for (Hue hue : {Hue::Green, Hue::Orange, Hue::Blue, Hue::Turquoise, Hue::Red, Hue::Purple, Hue::Grey, Hue::Cream}) {
        AddButton(buttons, "Button", "Common/Play", Sized(205, 120), hue);
        AddIconButton(rounds, "Round", "ui/icons/settings", Sized(104), hue);
    }
    AddButtonWithIcon(panel, "Ad", "ui/icons/ad", "Common/Free", Top(-220, -590, 400, 150), Hue::Purple);
    // The button is made with an empty term and its label is set directly, since a price is a
    // plain number and not something to translate.
    LabelOf(AddButtonWithIcon(panel, "Price", "ui/icons/gem", "", Top(220, -590, 400, 150))).text = "900";
    AddToggle(panel, "On", Top(-330, -730, 170, 84)).SetIsOn(true);
    AddToggle(panel, "Off", Top(-130, -730, 170, 84));
    AddTab(panel, "Tab", "Common/Yes", Top(100, -730, 200, 100));
    AddButton(panel, "Locked", "Common/No", Top(320, -730, 200, 100)).SetInteractable(false);
}

void AddGalleryDisplays(SceneObject& panel) {
    AddCounter(panel, "Coins", "ui/icons/coin", Top(-280, -850, 260, 84)).text = "12450";
    AddTimer(panel, Top(20, -850, 220, 60)).text = "04:09";
    AddBadge(panel, "3", Top(220, -850, 72));
    AddBadge(panel, "+120", Top(350, -850, 130, 72), Hue::Green);
    AddProgressBar(panel, "Bar", Top(0, -950, 820, 64)).fillAmount = 0.6f;

    // Mixes right-to-left text, Latin words, a digit and a colour tag, so one bubble exercises
    // them together.
    Localization::DefineTerm(Localization::CurrentLanguage(), "Gallery",
                             "در Narenj Garden با 3 تا <color=#F67F10>نارنج</color> (یا بیشتر) جایزه بگیر!");
    AddSpeechBubble(panel, "Gallery", Top(0, -1090, 820, 180), 0.2f);

    SceneObject& porthole = AddImage(panel, "ui/circle", Bottom(-280, 190, 220)).Object();
    // The backdrop and rays are children of the circle and are cut to its shape. The sparkles go
    // on the panel instead, so the 260-wide burst can spill over the 220-wide circle.
    porthole.Add<Mask>();
    AddBackdrop(porthole, "story/memory");
    AddRays(porthole, Fill());
    AddSparkles(panel, Bottom(-280, 190, 260));
    const ScrollList list =
        AddScrollGrid(AddInset(panel, "Well", Bottom(150, 190, 560, 220)), "List", Fill(8), {120, 120});
    // Nine cells of 120 by 120 take 129,600 square units and the well has 560 by 220, or 123,200,
    // so the cards cannot all show at once.
    for (int i = 0; i < 9; ++i) {
        AddImage(AddCard(list.content, "Card", Sized(120)), "ui/icons/gift", Fill(18));
    }
}

void AddGalleryInputs(SceneObject& root) {
    // These sit on the screen's root and not in the panel, 75 up from the bottom edge.
    SceneObject& track = AddImage(root, "ui/bar-track", Bottom(-250, 75, 420, 50)).Object();
    auto& slider = track.Add<Slider>();
    slider.handle = AddImage(track, "ui/knob", Sized(90)).Object();
    slider.SetValue(0.7f);

    SceneObject& plate = AddCard(root, "Name", Bottom(250, 75, 420, 100));
    auto& field = plate.Add<TextField>();
    field.label = AddText(plate, "Value", "", Fill(20));
    field.SetValue("گلنار");
}

class WidgetsTest : public PixelTest {
protected:
    // The canvas is attached before the recipe runs, so widgets are built under a ready root. The
    // recipe runs within this call, which lets callers capture locals by reference.
    void Show(const Recipe& recipe) {
        AttachMainCamera(SceneObject::Create("Camera"), 5);
        SceneObject::Build("Screen", nullptr, [&](SceneObject& root) {
            AttachScreenCanvas(root, CanvasOrder::kMenu);
            recipe(root);
        });
        StepSeconds(0.5f);
    }
};

// Set NARENJ_GALLERY to a file name to keep the picture.
TEST_F(WidgetsTest, EveryWidgetBuildsAndDraws) {
    Show([](SceneObject& root) {
        AddBackdrop(root, "story/garden");
        const Dialog dialog = AddDialog(root, "Common/Continue", {1000, 1500});
        AddGalleryControls(dialog.panel);
        AddGalleryDisplays(dialog.panel);
        AddGalleryInputs(root);
    });
    // Dereferences the result directly, so the gallery has to keep a text field.
    Scenes::Find<TextField>()->Activate();
    window.DrawFrame();
    if (const char* file = std::getenv("NARENJ_GALLERY")) {
        window.Capture().SavePng(file);
    }
}

TEST_F(WidgetsTest, APausedScreenSquashesItsCloseButtonAndHides) {
    // Set before anything is built, so opening, squashing and hiding must all work with scaled
    // time at a standstill.
    Time::SetScale(0);
    Ref<DrelkAssets::UiScreenSystem::UiScreen> screen;
    Ref<Button> close;
    Show([&](SceneObject& root) {
        const Dialog dialog = AddDialog(root, "Common/OK", {800, 800});
        screen = AttachScreen(root, dialog.content);
        close = dialog.close;
        close->onClick.Add(*screen, &DrelkAssets::UiScreenSystem::UiScreen::Hide);
    });
    screen->Show();
    StepSeconds(0.5f);

    // Held down without a release, so the squash can be measured before the click takes effect.
    InputFeed::Press(ScreenPoints::Of(close->Object()));
    StepSeconds(0.2f);
    EXPECT_LT(FaceOf(*close).Object().LocalScale().x, 0.95f);
    InputFeed::Release(ScreenPoints::Of(close->Object()));
    // The release completes the click, which calls Hide. The screen may take a moment to go, so
    // this waits up to a second.
    EXPECT_TRUE(StepUntil([&] { return !screen->IsShown(); }, 1));
}

}  // namespace

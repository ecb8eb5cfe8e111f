/*
 * Tells the opening story as pages of tilted picture panels, followed by a question with two
 * buttons. BuildStoryScene sets up the stage and a StoryBoardMaster, which is given the Stories
 * asset. That asset holds the opening story, whose manager gets the page templates and whose
 * extension gets the question. The question refers back to Stories, so the definitions form a
 * circle, with each link made inside a builder function. The ending and the question both carry
 * the start-up scene as a place to go.
 */
#include "content/home/StoryScene.hpp"

#include "content/SceneNames.hpp"
#include "content/framework/Sounds.hpp"
#include "content/home/HomeParts.hpp"
#include "content/home/Loading.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/values/ScriptableValue.hpp"
#include "home/story/StoryBoardExtension.hpp"
#include "home/story/StoryBoardManager.hpp"
#include "home/story/StoryBoardMaster.hpp"
#include "home/story/StoryBoardPageView.hpp"
#include "home/story/StoryBoardScriptable.hpp"
#include "home/story/StoryBoardSelection_S01.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Lists.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Masks.hpp"
#include "services/remote/RemoteHolders.hpp"

#include <fmt/core.h>

using namespace Widgets;

namespace {

constexpr Vector2 kPanelSize{940, 500};

/// `name` leads to the caption's term and names the analytics event.
struct StoryPanel {
    // The panels are copied into a template's builder, but these pointers are copied as they are,
    // so the text must live as long as the builder does. String literals do.
    const char* picture;
    const char* name;
    const char* sound = "home/panel";
};

StoryBoardPanelView& AddStoryPanel(SceneObject& page, const StoryPanel& story, float y, float side) {
    const Box place = Middle(0, y, kPanelSize.x, kPanelSize.y);
    // The blank belongs to the page and not to `root`, so it stays in place while the panel itself
    // is hidden or slides in.
    AddImage(page, "story/blank", place).Object().SetLocalAngle(side);
    SceneObject& root = AddGroup(page, story.name, place);
    root.SetLocalAngle(side);
    SceneObject& window = AddImage(root, "ui/rounded", Fill()).Object();
    // Clips the picture to the rounded shape. The frame below is a child of `root` instead,
    // because it reaches 12 units past the edge and would be cut off inside the mask.
    window.Add<Mask>();
    AddImage(window, story.picture, Fill());
    AddImage(root, "home/story-frame", Fill(-12));
    AddLabel(AddCard(root, "Caption", Bottom(0, 4, 900, 108)), fmt::format("Story/{}", story.name), Fill(26, 16, 26, 6),
             TextStyles::kBody.Sized(38));

    auto& panel = root.Add<StoryBoardPanelView>();
    // For "Letter" this gives "Story1:Letter_", and the caption's term is "Story/Letter". Renaming
    // a panel therefore changes its translation key and its analytics event together.
    panel.eventString = fmt::format("Story1:{}_", story.name);
    panel.canvasGroup = root.Add<CanvasGroup>();
    panel.showObject = root;
    panel.showDuration = 0.35f;
    panel.showAudio = Sound(story.sound);
    // Grows from 0.8 to slightly over full size at 70% of the time, about 0.25 s into the 0.35 s,
    // then settles at 1.
    panel.scaleCurve = {{0, 0.8f}, {0.7f, 1.03f}, {1, 1}};
    panel.offsetCurve = AnimationCurve::EaseOut(0, 1, 1, 0);
    // The offset curve runs from 1 to 0, so a panel starts 260 units to its own side and ends in
    // place. `side` is 1 or -1 and sets the direction of both the slide and the tilt.
    panel.offsetPos = {side * 260, 0, 0};
    return panel;
}

StoryBoardPageView& PageTemplate(std::string_view name, std::vector<StoryPanel> panels) {
    // The panels are captured by value, since the parameter is gone once this function returns.
    return DefineTemplate<StoryBoardPageView>(name, [panels](SceneObject& root) {
        // Panels are 500 high, which leaves 90 between them.
        constexpr float kStride = 590;
        root.Rect().Stretch();
        auto& page = root.Add<StoryBoardPageView>();
        page.turnAudio = Sound("ui/page");
        const int count = Lists::Count(panels);
        for (int i = 0; i < count; ++i) {
            // Centres the stack and lifts it by 70: three panels stand at 660, 70 and -520, two at
            // 365 and -225. The division must be in floating point, or an even count would lose
            // its half step. Sides alternate, beginning with 1.
            page.panelViews.push_back(
                AddStoryPanel(root, panels[i], ((count - 1) / 2.0f - i) * kStride + 70, i % 2 == 0 ? 1 : -1));
        }
    });
}

Button& AddChoice(SceneObject& parent, const std::string& name, std::string_view picture, float x, Hue hue) {
    Button& button = AddPictureButton(parent, name, "ui/card-gold", Middle(x, -366, 470, 710));
    SceneObject& face = FaceOf(button).Object();
    AddPrize(face, picture, Top(0, -270, 370));
    SceneObject& plate = AddImage(face, HuedSprite("button", hue), Bottom(0, 120, 410, 160)).Object();
    AddLabel(plate, "Story/" + name, Fill(28, 30, 28, 10), TextStyles::On(hue, 54));
    return button;
}

void BuildHelpQuestion(SceneObject& root) {
    root.Rect().Stretch();
    AddShade(root, Color::Clear());
    SceneObject& stage = AddGroup(root, "Question");
    AttachPopAnimator(root, stage);
    AddRays(stage, Middle(0, 260, 900), Theme::kTurquoise);
    AddImage(stage, "story/golnar-surprised", Middle(0, 250, 420, 682));
    AddImage(stage, "ui/panel-blue", Middle(0, -370, 1060, 820));
    SetStyle(AddSpeechBubble(stage, "Story/Question", Middle(0, 700, 960, 190)), TextStyles::kBody.Sized(60));

    auto& question = root.Add<StoryBoardSelection_S01>();
    // Cards 470 wide at -240 and 240 leave a gap of 10 in the middle and span 950 of the blue
    // panel's 1060. The name is also the end of the label's term, here "Story/HelpPesteh".
    question.leftButton = AddChoice(stage, "HelpPesteh", "story/puppy-sad", -240, Hue::Green);
    question.rightButton = AddChoice(stage, "VisitGarden", "story/pavilion", 240, Hue::Blue);
    question.mainCanvas = AttachCanvas(root, CanvasOrder::kStory);
    question.storyBoardSo = Stories();
    question.startScene = SceneValue(SceneNames::kStartUp);
    question.layerHolderSo = HomeLayers();
    question.eventString = "Story1:Choice";
}

void BuildOpeningStory(SceneObject& root) {
    root.Rect().Stretch();
    auto& story = root.Add<StoryBoardManager>();
    story.saveKey = "OpeningStory";
    story.layerHolderSo = HomeLayers();
    story.mainCanvas = AttachCanvas(root, CanvasOrder::kStory);
    // Pages go into this group, which is added before the hint and the tap area, so both stay
    // above whatever page is showing.
    story.pageParent = AddGroup(root, "Pages");
    story.pageViews = {
        PageTemplate("FirstPage",
                     {{"story/letter", "Letter"}, {"story/memory", "Memory"}, {"story/clouded", "Clouds"}}),
        PageTemplate("SecondPage", {{"story/resolve", "Resolve"}, {"story/cry", "Cry", "home/bark"}})};
    story.textNext = AddLabel(root, "Common/TapToContinue", Bottom(0, 62, 800, 70), TextStyles::kLight).Object();
    Breathe(*story.textNext);
    // Added after the pages and the hint, so it lies over them and a tap on a picture reaches it
    // too.
    story.storyButton = AddTapArea(root, "NextPanel");

    auto& ending = root.Add<StoryBoardExtensionS1>();
    ending.storyBoardManager = story;
    ending.showLevel = 1;
    ending.nextScene = SceneValue(SceneNames::kStartUp);
    ending.playMatch3HolderSo = LevelHolder();
    ending.remoteHolderAbTest = RemoteABTest();
    ending.storyBoardSelection = DefineTemplate<StoryBoardSelection_S01>("HelpQuestion", BuildHelpQuestion);
}

}  // namespace

StoryBoardScriptable& Stories() {
    return Assets::Define<StoryBoardScriptable>("Stories", [](StoryBoardScriptable& stories) {
        // The same template fills both fields. A further story belongs in the list, while this
        // field keeps pointing at the opening one.
        stories.firstStoryBoardExtenstion = DefineTemplate<StoryBoardExtension>("OpeningStory", BuildOpeningStory);
        stories.storyBoardExtensions = {stories.firstStoryBoardExtenstion};
    });
}

void BuildStoryScene(Scene& scene) {
    AttachMainCamera(scene.Add("Camera"), Theme::kScreenSize.y / 2);
    SceneObject& screen = AddScreenCanvas(scene, "StoryScreen", CanvasOrder::kHud).Object();
    // Goes in before the stage, so the story is drawn over the tiles.
    AddTilework(screen);
    screen.Add<StoryBoardSceneManager>().audioSimpleMusic = Music("music/story");

    auto& master = screen.Add<StoryBoardMaster>();
    master.storyBoardSo = Stories();
    master.storyParent = AddGroup(screen, "Stage");
}

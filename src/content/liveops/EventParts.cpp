/*
 * Builds the pieces that event screens share: a full-screen frame with its layers, the play button
 * at its foot, and a row for a ranking. AddEventScreen returns references to the layers, which
 * callers then fill and pass on to AddEventPlayButton. AttachRankRow creates a row's views and
 * stores them in its LiveOpsRankItem, leaving names, ranks and scores empty.
 */
#include "content/liveops/EventParts.hpp"

#include "content/home/Hud.hpp"
#include "content/services/Player.hpp"
#include "home/hud/HUDButton_Play.hpp"
#include "liveops/ranks/LiveOpsRankItem.hpp"
#include "services/profile/ProfileScriptable.hpp"
#include "services/profile/ProfileVisualView.hpp"

using namespace Widgets;

EventScreen AddEventScreen(SceneObject& root, std::string_view titleTerm, Hue hue) {
    constexpr Box kStage = Sized(Theme::kScreenSize.x, Theme::kScreenSize.y);
    SceneObject& content = AddGroup(root, "Content");
    AddShade(content, Color::Clear());
    SceneObject& backdrop = AddGroup(content, "Scenery");
    SceneObject& stage = AddGroup(content, "Stage", kStage);
    SceneObject& front = AddGroup(content, "Front", kStage);
    AttachPopAnimator(content, WholeOf(AddRibbon(front, titleTerm, Top(0, -110, 760, 168), hue)));
    // The order must follow the fields of EventScreen. The first four have the same type, so a
    // swap would compile and put things on the wrong layer.
    return {content, backdrop, stage, front, AddCloseButton(front, TopRight(-82, -96, 124))};
}

HUDButton_Play& AddEventPlayButton(const EventScreen& screen) {
    return AddPlayButton(screen.front, "EventPlay", Bottom(0, 112, 480, 190));
}

LiveOpsRankItem& AttachRankRow(SceneObject& root, Vector2 size, Box background, std::string_view scoreIcon,
                               TextStyle nameStyle) {
    Sized(size.x, size.y).ApplyTo(root);
    auto& row = root.Add<LiveOpsRankItem>();
    row.profileSo = PlayerProfile();
    row.scoreAnimationCurve = AnimationCurve::EaseOut(0, 0, 1, 1);
    row.playerTextColor = Color::Hex(0xFFF27A);
    row.baseBackgroundImage = AddImage(root, "", background.Mirrored());
    row.rankNumText = AddText(root, "Rank", "", Left(66, 4, 76).Mirrored(), TextStyles::kLight.Sized(54));

    // Leaves 13 above and below: a row 176 high gets a face of 150.
    const float face = size.y - 26;
    row._profileVisualView =
        AddProfileView(AddGroup(root, "Face", Left(size.x * 0.215f, 4, face).Mirrored()), {}, face);
    // The face and the name are placed by a share of the width, 221 and 417 in a row of 1030,
    // while the chest and the score keep fixed distances from the other edge. A much narrower row
    // would bring them together.
    row.nameText = AddText(root, "Name", "", Left(size.x * 0.405f, 4, 220, 80).Mirrored(), nameStyle);

    row.rewardInfoButton = AddPictureButton(root, "RankChest", "liveops/chest_1", Right(-385, 8, 118).Mirrored());
    row.rewardInfoImage = FaceOf(*row.rewardInfoButton);
    // A point at the chest's own distance from the edge, so a preview opens where the chest is.
    // Move the two together.
    row.rewardPreviewParent = AddGroup(root, "Preview", Right(-385, 4, 1).Mirrored());

    row.scoreBackgroundImage = AddImage(root, "liveops/plate", Right(-160, 4, 200, 74).Mirrored());
    SceneObject& plate = row.scoreBackgroundImage->Object();
    AddImage(plate, scoreIcon, Left(4, 4, 92).Mirrored());
    row.scoreText = AddText(plate, "Score", "", Fill(48, 0, 20, 0).Mirrored(), {46, Color::White()});
    return row;
}

/*
 * Paints the garden behind the game: ground, beds, water, trees, wall, butterflies and petals.
 * Things are drawn in the order in which they are added, so the code works from the back to the
 * front, and standing things are sorted by their feet first. AddPicture places single pictures and
 * AddSurface stretches one over an area; nearly everything else goes through these two. The random
 * parts use a fixed seed, so the orchard looks the same in each run.
 */
#include "content/merge/GardenScenery.hpp"

#include "content/merge/GardenPlan.hpp"
#include "content/merge/MergeEffects.hpp"
#include "content/theme/Widgets.hpp"
#include "merge/touch/MergeGridTouchHelper_Map.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/animation/Ease.hpp"
#include "platform/animation/Keys.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Widgets;

namespace {

/// The map's pictures have three pixels for every two units.
constexpr float kUnitsPerPixel = 2 / 3.0f;
/// Reaches past whatever the camera can see.
constexpr float kMeadowSize = 4600;
// Given as lower left corner and size, so it reaches from -1080 to 1080 across and from -1080 to
// 1200 up. Its centre is at (0, 60), not at the origin.
constexpr Rectangle kCourt{{-1080, -1080}, {2160, 2280}};
/// The lawn that the pavilion stands on.
constexpr Rectangle kGrove{{-400, 550}, {800, 620}};

// Four channels run round the first bed and on between the others.
constexpr float kChannelX = 385;
// Further from the first bed than the southern channel, so the layout is mirrored left and right
// but not top and bottom.
constexpr float kNorthChannelY = 425;
constexpr float kSouthChannelY = -385;
// A channel at 385 covers 353 to 417. Water is drawn after the beds, so a curb that reached into
// this strip would be covered.
constexpr float kChannelWidth = 64;

/// Something that stands on the ground, by its foot. All come in pairs, left and right of the garden's axis.
struct Prop {
    // The name without its folder, which AddPicture puts in front.
    std::string_view sprite;
    Vector2 foot;
    float scale = 1;
};

// clang-format off
constexpr Prop kPairedProps[] = {
    // Round the pavilion.
    {"orange-tree", {325, 585}, 0.9f}, {"cypress", {368, 790}, 0.9f},   {"blossom-tree", {255, 830}, 0.9f},
    {"cypress", {120, 930}, 0.85f},     {"orange-tree", {330, 1010}},    {"pomegranate-tree", {190, 1060}},
    {"cypress", {50, 1100}},            {"geranium", {118, 524}, 0.65f}, {"rose-bush", {228, 540}, 0.7f},
    // Along the northern channel and the wall.
    {"geranium", {262, 345}, 0.65f},    {"geranium", {560, 345}, 0.65f}, {"geranium", {720, 345}, 0.65f},
    {"geranium", {880, 345}, 0.65f},    {"rose-bush", {580, 1130}},      {"rose-bush", {720, 1130}},
    {"rose-bush", {860, 1130}},
    // On the meadow to the south.
    {"daybed", {170, -1260}},           {"geranium", {320, -1250}},      {"rose-bush", {560, -1190}},
    {"rose-bush", {840, -1190}},
};
// clang-format on

Image& AddPicture(SceneObject& parent, std::string_view name, Vector2 position, float scale = 1) {
    // The picture's own pivot is used, so `position` is where that pivot lands, which for a Prop
    // is its foot. The size follows from the pixels: 300 pixels at a scale of 0.9 become 180
    // units.
    const Ref<Sprite> sprite = Sprite::Named(fmt::format("merge/map/{}", name));
    SceneObject& object = parent.AddChild(std::string(name));
    object.Rect()
        .SetPivot(sprite->pivot)
        .SetAnchoredPosition(position)
        .SetSize(sprite->PixelSize() * kUnitsPerPixel * scale);
    auto& image = object.Add<Image>(sprite);
    // Pictures let touches through to the meadow below them. AddGround turns this on again for the
    // meadow alone.
    image.raycastTarget = false;
    return image;
}

// Covers an area by tiling or slicing. The size that AddPicture took from the pixels is replaced,
// while pixelScale keeps the pattern as fine as in the other pictures. `center` is the middle only
// for a picture whose pivot is its middle.
Image& AddSurface(SceneObject& parent, std::string_view name, Vector2 center, Vector2 size,
                  ImageType type = ImageType::Tiled) {
    Image& image = AddPicture(parent, name, center);
    image.type = type;
    image.pixelScale = kUnitsPerPixel;
    image.Rect().SetSize(size);
    return image;
}

void AddGround(SceneObject& scenery) {
    Image& meadow = AddSurface(scenery, "meadow", {0, 0}, Vector2(kMeadowSize));
    // The large meadow is what the map's touch handling finds by its tag, wherever nothing above
    // it takes the touch.
    meadow.raycastTarget = true;
    meadow.Object().SetTag(MergeGridTouchHelper_Map::kTag);
    // The edge goes below the paving and shows around it: 22 on each side, 22 above and, because
    // of the shift by 6, 34 below.
    AddSurface(scenery, "bed", kCourt.Center() - Vector2(0, 6), kCourt.size + Vector2(44, 56), ImageType::Sliced);
    AddSurface(scenery, "paving", kCourt.Center(), kCourt.size);
    AddSurface(scenery, "bed", kGrove.Center() - Vector2(0, 7), kGrove.size + Vector2(50, 66), ImageType::Sliced);
    AddSurface(scenery, "meadow", kGrove.Center(), kGrove.size);
}

// Lays the curb first and then a chequered lawn, one picture per cell, starting light at the top
// left. The lawn pictures keep their natural size, so two thirds of their pixels must equal
// kMergeCellSize, or the cells would gap or overlap.
void AddBed(SceneObject& scenery, const BedPlan& bed) {
    // The curb's picture has its front face and its shadow below the lawn.
    AddSurface(scenery, "bed", bed.center - Vector2(0, 7), bed.Size() + Vector2(50, 66), ImageType::Sliced);
    for (int row = 0; row < bed.Rows(); ++row) {
        for (int column = 0; column < bed.Columns(); ++column) {
            AddPicture(scenery, (row + column) % 2 == 0 ? "lawn_light" : "lawn_dark", bed.CellCenter(column, row));
        }
    }
}

void AddJet(SceneObject& scenery, Vector2 foot, float scale) {
    Animate(AddPicture(scenery, "jet", foot, scale).Object(), Clip().Squash(Keys::Wave(0.07f, 0.7f, 1)).Loop());
}

// Turns an almost sizeless group with the fish 22 units off its centre. This carries the fish
// round a circle of that radius and keeps it heading along it, once in each period.
void AddGoldfish(SceneObject& scenery, Vector2 center, float period) {
    SceneObject& circle = AddGroup(scenery, "Goldfish", Middle(center.x, center.y, 1));
    AddPicture(circle, "goldfish", {0, -22}, 0.55f);
    Animate(circle, Clip().Rotation(Keys::Ramp(0, 360, period, Ease::Linear)).Loop());
}

// Draws the channels first and then covers their crossings and ends with basins. The ends are at x
// = 1080 - 60 = 1020 and y = -1080 + 50 = -1030.
void AddWater(SceneObject& scenery) {
    const float endX = kCourt.Max().x - 60;
    const float endY = kCourt.min.y + 50;
    for (const float y : {kNorthChannelY, kSouthChannelY}) {
        AddSurface(scenery, "channel", {0, y}, {2 * endX, kChannelWidth});
    }
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 center{side * kChannelX, (kNorthChannelY + endY) / 2};
        // The channel's picture runs sideways, so its length is given as the width and the whole
        // is turned upright. It is 425 + 1030 = 1455 long.
        AddSurface(scenery, "channel", center, {kNorthChannelY - endY, kChannelWidth}).Object().SetLocalAngle(90);
        for (const Vector2& place :
             {Vector2(kChannelX, kNorthChannelY), Vector2(kChannelX, kSouthChannelY), Vector2(kChannelX, endY),
              Vector2(endX, kNorthChannelY), Vector2(endX, kSouthChannelY)}) {
            AddPicture(scenery, "basin", {side * place.x, place.y}, 0.9f);
            AddJet(scenery, {side * place.x, place.y}, 0.45f);
        }
    }
    // Lies over the middle of the northern channel, so it has to come after it. The fish and the
    // jet follow, to be seen on the water.
    AddPicture(scenery, "pool", {0, kNorthChannelY - 4});
    AddGoldfish(scenery, {-100, kNorthChannelY}, 7);
    AddGoldfish(scenery, {92, kNorthChannelY + 6}, 9);
    AddJet(scenery, {0, kNorthChannelY + 14}, 0.62f);
}

/// Rows of fruit trees and cypresses all round the court.
std::vector<Prop> Orchard() {
    // The orange tree is listed twice and so is drawn twice as often as any other.
    constexpr std::array<std::string_view, 5> kTrees{"orange-tree", "cypress", "pomegranate-tree", "orange-tree",
                                                     "blossom-tree"};
    constexpr float kSpacing = 250;
    constexpr int kReach = 8;
    // Reaches beyond the court by 110 on either side, 480 below and 140 above. The room below is
    // for the paired props on the southern meadow.
    constexpr Rectangle kClearing{kCourt.min - Vector2(110, 480), kCourt.size + Vector2(220, 620)};
    // The seed is kReach itself, so changing the reach also reshuffles the trees.
    RandomSource random(kReach);
    std::vector<Prop> trees;
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            const Vector2 jitter{random.Range(-40.0f, 40.0f), random.Range(-30.0f, 30.0f)};
            // Odd rows are shifted by half a spacing. A negative odd row gives -1 as its
            // remainder, which is not 0 either, so it is shifted too: row -1, column 0 stands at
            // (125, -250) before jitter.
            const Vector2 foot = Vector2(column + (row % 2 == 0 ? 0 : 0.5f), row) * kSpacing + jitter;
            if (!kClearing.Contains(foot)) {
                // Kind and size are drawn only for trees that are kept, so a change to the
                // clearing alters the trees that follow as well. The braces make sure that the
                // kind is drawn before the size.
                trees.push_back({kTrees[random.Range(0, Lists::Count(kTrees))], foot, random.Range(0.9f, 1.15f)});
            }
        }
    }
    return trees;
}

// Collects everything with a foot on the ground and draws it so that nearer things cover those
// behind. A higher foot is further back.
void AddStandingThings(SceneObject& scenery) {
    constexpr float kWallHeight = 170;
    const float wallFoot = kCourt.Max().y - 30;
    std::vector<Prop> props = Orchard();
    props.push_back({"pavilion", {0, 556}, 0.86f});
    for (const Prop& prop : kPairedProps) {
        props.push_back(prop);
        // Mirrors the place but not the picture. A prop with its foot at x = 0 would be drawn
        // twice in one spot, so the pavilion is added apart from the pairs.
        props.push_back({prop.sprite, {-prop.foot.x, prop.foot.y}, prop.scale});
    }

    // From the back to the front, with the wall in its place among them.
    std::ranges::stable_sort(props, {}, [](const Prop& prop) { return -prop.foot.y; });
    bool hasWall = false;
    for (const Prop& prop : props) {
        // Adds the wall once, before the first prop that stands in front of its foot at 1200 - 30
        // = 1170. The exchange runs only when the comparison holds, so props behind the wall do
        // not set the flag. The wall depends on there being some prop in front; the pavilion at
        // 556 is one.
        if (prop.foot.y < wallFoot && !std::exchange(hasWall, true)) {
            AddSurface(scenery, "wall", {0, wallFoot + kWallHeight / 2}, {2240, kWallHeight});
        }
        AddPicture(scenery, prop.sprite, prop.foot, prop.scale);
    }
}

// Nests three objects because each has its own motion: the sweep sideways, the bobbing and the
// wings. Bobbing takes a third of the sweep's period, so with a period of 9 it goes up and down
// three times, and the path closes.
void AddButterfly(SceneObject& scenery, Vector2 center, float period) {
    SceneObject& flight = AddGroup(scenery, "Butterfly", Middle(center.x, center.y, 1));
    Animate(flight, Clip().MoveByX(Keys::Wave(90, period)).Loop());
    SceneObject& bob = AddGroup(flight, "Bob");
    Animate(bob, Clip().MoveByY(Keys::Wave(26, period / 3)).Loop());
    Animate(AddPicture(bob, "butterfly", {0, 0}, 0.5f).Object(), Clip().ScaleX(Keys::Pulse(1, 0.3f, 0.28f)).Loop());
}

}  // namespace

void AddGardenScenery(SceneObject& map) {
    // The order of the groups is the order of drawing: ground, water, standing things, then
    // butterflies and petals over them. The beds come from GardenBeds, so a new plan gets its lawn
    // without a change here, but not a clear space among the props and the water.
    SceneObject& scenery = AddGroup(map, "Scenery");
    // What never moves is kept apart from the fountains and the fish, so that it is drawn again from what was kept.
    SceneObject& ground = AddGroup(scenery, "Ground");
    AddGround(ground);
    for (const BedPlan& bed : GardenBeds()) {
        AddBed(ground, bed);
    }
    AddWater(AddGroup(scenery, "Water"));
    AddStandingThings(AddGroup(scenery, "Standing"));
    AddButterfly(scenery, {-270, 560}, 9);
    AddButterfly(scenery, {300, 680}, 11);
    AddFallingPetals(scenery, kCourt.size);
}

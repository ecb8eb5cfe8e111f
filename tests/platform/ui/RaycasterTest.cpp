/*
 * Checks that a raycaster which keeps findings between casts reports the same hits, in the same
 * order, as one told to keep nothing. The fixture lays out overlapping cards, and the tests cast
 * through HitsAt, which asks both raycasters about one point, compares them and returns the names
 * for the test's own expectation. The parameterised test alters one thing with no frame before the
 * next cast; the others move cameras or a large random tree of boxes. Calls to
 * SceneObject::BeginChangeRound split a test into rounds, so that findings from one can be put to
 * use in the next.
 */
#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/UiRaycaster.hpp"
#include "support/UiTest.hpp"

using testing::ElementsAreArray;

namespace {

/// Hits by name, topmost first.
using Names = std::vector<std::string>;

// On the canvas, Lower spans x 0 to 200, Upper 100 to 300 and Shelf 600 to 800, all from y 0 to
// 200, so Upper and Lower overlap between 100 and 200. Members are public because the functions in
// the change table, which belong to no test class, reach into them.
class RaycasterTest : public UiTest {
public:
    RaycasterTest() {
        fresh.SetKeeping(false);
        lower = &AddCard("Lower", {0, 0}, 1);
        label = &AddNamedBox(*lower, "Label", {0, 0}, {100, 100});
        // Spans 50 to 150 both ways, over Label's 0 to 100, so the two share the square from 50 to
        // 100. Being the later sibling, it is hit first there.
        tag = &AddNamedBox(*lower, "Tag", {50, 50}, {100, 100});
        // Its card's rectangle does not hold it.
        AddNamedBox(*lower, "Badge", {300, 0}, {100, 100});
        upper = &AddCard("Upper", {100, 0}, 2);
        upper->Add<CanvasGroup>();
        hidden = &AddCard("Hidden", {0, 0}, 5);
        // With order 5 this card would be hit before the others, but its disabled canvas keeps it
        // out until a change enables it.
        hidden->Get<Canvas>().SetEnabled(false);
        shelf = &AddNamedBox(canvas->Object(), "Shelf", {600, 0}, {200, 200});
        // Sits in a plain box, not directly under the screen canvas, so that moving Shelf carries
        // along a canvas whose own local position stays the same.
        AddCard(*shelf, "Shelved", {0, 0}, 3);
    }

    static SceneObject& AddNamedBox(SceneObject& parent, const char* name, Vector2 corner, Vector2 size) {
        SceneObject& box = AddBox(parent, corner, size);
        box.SetName(name);
        return box;
    }

    static SceneObject& AddCard(SceneObject& parent, const char* name, Vector2 corner, int order) {
        SceneObject& card = AddNamedBox(parent, name, corner, {200, 200});
        card.Add<Canvas>(order);
        return card;
    }

    SceneObject& AddCard(const char* name, Vector2 corner, int order) {
        return AddCard(canvas->Object(), name, corner, order);
    }

    /// What a raycaster that keeps what it learns finds, which must be what one that keeps nothing finds.
    Names HitsAt(Vector2 point) {
        std::vector<UiHit> hits;
        kept.Cast(point, hits);
        Names names;
        for (const UiHit& hit : hits) {
            names.push_back(hit.object->Name());
        }
        std::vector<UiHit> freshHits;
        fresh.Cast(point, freshHits);
        EXPECT_EQ(hits.size(), freshHits.size()) << "at " << point.x << "," << point.y;
        for (std::size_t i = 0; i < std::min(hits.size(), freshHits.size()); ++i) {
            EXPECT_EQ(hits[i].object, freshHits[i].object) << "at " << point.x << "," << point.y;
        }
        const UiHit topmost = kept.CastForTopmost(point);
        // The single-hit cast must agree with the front of the full list, and give a null object
        // where the list is empty.
        EXPECT_EQ(topmost.object, hits.empty() ? nullptr : hits.front().object.Get());
        return names;
    }

    /// Casts all over the cards, as a finger would on its way.
    void Sweep() {
        // Covers 33 columns by 13 rows, 429 points, starting outside the cards. The names are
        // dropped, as HitsAt itself does the comparing.
        for (float x = -60; x <= 900; x += 30) {
            for (float y = -60; y <= 300; y += 30) {
                HitsAt({x, y});
            }
        }
    }

    Canvas& ScreenCanvas() { return *canvas; }

    UiRaycaster kept;
    UiRaycaster fresh;
    SceneObject* lower = nullptr;
    SceneObject* label = nullptr;
    SceneObject* tag = nullptr;
    SceneObject* upper = nullptr;
    SceneObject* hidden = nullptr;
    SceneObject* shelf = nullptr;
};

/// Something that a handler does between two casts of one frame, and what a cast finds afterwards at one point.
struct Change {
    const char* name;
    Vector2 point;
    Names before;
    Names after;
    void (*make)(RaycasterTest& test);
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class ChangeTest : public RaycasterTest, public testing::WithParamInterface<Change> {};

// Each point is one where the change alters the answer. At (150, 100) Upper and Lower overlap,
// while Tag ends at x 150 and is not hit on that far edge. Badge covers x 300 to 400, so moving
// Lower by 100 brings it over x 450; moving Shelf back by 400 puts it at 200 to 400, over x 350.
// Lower ends at y 200, and a margin of 50 lets it reach y 230. Upper squashed to a thousandth is
// 0.2 high and misses y 101.
const Change kChanges[] = {
    {"AnOrderRaised",
     {150, 100},
     {"Upper", "Lower"},
     {"Lower", "Upper"},
     [](RaycasterTest& test) { test.lower->Get<Canvas>().sortingOrder = 3; }},
    {"ACanvasEnabled",
     {20, 20},
     {"Label", "Lower"},
     {"Hidden", "Label", "Lower"},
     [](RaycasterTest& test) { test.hidden->Get<Canvas>().SetEnabled(true); }},
    {"ACardMoved",
     {150, 100},
     {"Upper", "Lower"},
     {"Lower"},
     [](RaycasterTest& test) { test.upper->SetLocalPosition(test.upper->LocalPosition() + Vector3(400, 0, 0)); }},
    {"ACardMovedWithItsBadge",
     {450, 50},
     {},
     {"Badge"},
     [](RaycasterTest& test) { test.lower->SetLocalPosition(test.lower->LocalPosition() + Vector3(100, 0, 0)); }},
    {"ThePlaceOfACardMoved",
     {350, 100},
     {},
     {"Shelved", "Shelf"},
     [](RaycasterTest& test) { test.shelf->SetLocalPosition(test.shelf->LocalPosition() - Vector3(400, 0, 0)); }},
    {"ACardTurned", {290, 10}, {"Upper"}, {}, [](RaycasterTest& test) { test.upper->SetLocalAngle(45); }},
    {"ACardSquashed",
     {250, 101},
     {"Upper"},
     {},
     [](RaycasterTest& test) { test.upper->SetLocalScale({1, 0.001f, 1}); }},
    {"AMarginWidened",
     {100, 230},
     {},
     {"Lower"},
     [](RaycasterTest& test) { test.lower->Get<Image>().raycastMargin = 50; }},
    {"ATargetSwitchedOff",
     {150, 100},
     {"Upper", "Lower"},
     {"Lower"},
     [](RaycasterTest& test) { test.upper->Get<Image>().raycastTarget = false; }},
    {"ACanvasTakingNoPointer",
     {150, 100},
     {"Upper", "Lower"},
     {"Lower"},
     [](RaycasterTest& test) { test.upper->Get<Canvas>().receivesPointer = false; }},
    {"AGroupLettingThrough",
     {150, 100},
     {"Upper", "Lower"},
     {"Lower"},
     [](RaycasterTest& test) { test.upper->Get<CanvasGroup>().blocksRaycasts = false; }},
    {"AChildAdded",
     {120, 20},
     {"Upper", "Lower"},
     {"Sticker", "Upper", "Lower"},
     [](RaycasterTest& test) { RaycasterTest::AddNamedBox(*test.upper, "Sticker", {0, 0}, {50, 50}); }},
    {"AChildSwitchedOff",
     {75, 75},
     {"Tag", "Label", "Lower"},
     {"Tag", "Lower"},
     [](RaycasterTest& test) { test.label->SetActive(false); }},
    {"AChildSentBack",
     {75, 75},
     {"Tag", "Label", "Lower"},
     {"Label", "Tag", "Lower"},
     [](RaycasterTest& test) { test.tag->SetAsFirstSibling(); }},
    {"AChildResized",
     {20, 180},
     {"Lower"},
     {"Label", "Lower"},
     [](RaycasterTest& test) { test.label->Rect().SetSize({100, 400}); }},
    {"TheScreenCanvasPutInTheWorld",
     {700, 1060},
     {},
     {"Upper", "Lower"},
     [](RaycasterTest& test) {
         AttachMainCamera(SceneObject::Create("Camera"), 960);
         test.ScreenCanvas().mode = CanvasMode::World;
     }},
};

}  // namespace

// No frame is stepped between the change and the next cast, so the raycaster has to notice the
// change by itself. The first sweep fills it with findings beforehand, and the second compares it
// with the fresh one all over afterwards.
TEST_P(ChangeTest, ACastSeesWhatAHandlerChangedJustBefore) {
    const Change& change = GetParam();
    StepFrames();
    // Once more after a drawn frame, when the first cast's findings are kept.
    EXPECT_THAT(HitsAt(change.point), ElementsAreArray(change.before));
    SceneObject::BeginChangeRound();
    EXPECT_THAT(HitsAt(change.point), ElementsAreArray(change.before));
    Sweep();

    change.make(*this);
    EXPECT_THAT(HitsAt(change.point), ElementsAreArray(change.after));
    Sweep();
    SceneObject::BeginChangeRound();
    EXPECT_THAT(HitsAt(change.point), ElementsAreArray(change.after));
}

// GoogleTest accepts only letters, digits and underscores in these names and no duplicates, which
// binds the name of every change.
INSTANTIATE_TEST_SUITE_P(Raycaster, ChangeTest, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

// A screen canvas that follows its camera is hit where it shows, however the camera pans, zooms or turns.
TEST_F(RaycasterTest, AScreenCanvasIsHitWhereItShowsWhileItsCameraMoves) {
    Camera& camera = AttachMainCamera(SceneObject::Create("Camera"), 960);
    ScreenCanvas().mode = CanvasMode::Camera;
    StepFrames();
    std::vector<Names> before;
    // Clear of every edge, where a rounding may tip a hit either way.
    for (float x = 10; x <= 900; x += 75) {
        before.push_back(HitsAt({x, 90}));
    }
    const std::function<void()> moves[] = {
        [&] { camera.Object().SetPosition(camera.Object().Position() + Vector3(40, -30, 0)); },
        [&] { camera.orthographicSize = 600; },
        [&] { camera.Object().SetLocalAngle(15); },
    };
    for (const auto& move : moves) {
        move();
        StepFrames();
        // Walks the saved names in step with x, so both loops must use the same start, end and
        // stride: twelve points, from 10 to 835.
        std::size_t i = 0;
        for (float x = 10; x <= 900; x += 75) {
            EXPECT_THAT(HitsAt({x, 90}), ElementsAreArray(before[i++])) << "at " << x;
        }
    }
}

TEST_F(RaycasterTest, KeepsFindingWhatACastThatKeepsNothingFinds) {
    // Boxes turned, squashed, scaled to nothing and given margins, in canvases inside one another, cast at from all
    // over and right beside their corners.
    std::vector<SceneObject*> boxes = {label, upper, shelf};
    // Boxes after the first 50 may hang under any earlier one, so turns, scales and canvases pile
    // up down the tree. The index range leaves out its upper end, which keeps a pick within the
    // list.
    for (int i = 0; i < 150; ++i) {
        // The label takes many, as the rows of a list, which a cast then walks while they keep moving.
        SceneObject& parent = i < 50 ? *label : *boxes[Random::Range(0, Lists::Count(boxes))];
        SceneObject& box = AddBox(parent, {Random::Range(-150.0f, 250.0f), Random::Range(-150.0f, 250.0f)},
                                  {Random::Range(0.0f, 200.0f), Random::Range(0.0f, 200.0f)});
        box.SetName(fmt::format("Box{}", i));
        box.SetLocalAngle(Random::Range(0, 4) == 0 ? 0 : Random::Range(0.0f, 360.0f));
        const float squash = Random::Range(0, 6) == 0 ? Random::Range(0.0f, 0.01f) : Random::Range(0.2f, 2.0f);
        box.SetLocalScale({Random::Range(0.2f, 2.0f), squash, 1});
        box.Get<Image>().raycastMargin = Random::Range(0, 3) == 0 ? Random::Range(-20.0f, 40.0f) : 0;
        if (Random::Range(0, 8) == 0) {
            box.Add<Canvas>(Random::Range(-3, 6)).receivesPointer = Random::Range(0, 4) != 0;
        }
        boxes.push_back(&box);
    }
    for (int round = 0; round < 5; ++round) {
        SceneObject::BeginChangeRound();
        for (int i = 0; i < 300; ++i) {
            HitsAt({Random::Range(-300.0f, 1100.0f), Random::Range(-300.0f, 600.0f)});
        }
        for (SceneObject* box : boxes) {
            // World corners serve as screen points here, with no camera in between. 153 boxes with
            // four corners and four nudges make 2448 casts a round, on and just beside the
            // corners, where rounding could set the two raycasters apart.
            for (const Vector3& corner : box->Rect().WorldCorners()) {
                for (const Vector2& nudge : {Vector2(0), Vector2(1e-3f, 0), Vector2(0, -1e-3f), Vector2(-0.5f)}) {
                    HitsAt(Vector2(corner) + nudge);
                }
            }
        }
        // Some move between rounds, and the rest keep what was learnt of them.
        if (round != 2) {
            // Shifting the label takes everything beneath it along. After round 2 it is left
            // alone, so its rows can be answered from what was learnt, unless the random picks
            // below move them.
            label->SetLocalPosition(label->LocalPosition() + Vector3(10, 5, 0));
        }
        for (int i = 0; i < 5; ++i) {
            SceneObject& box = *boxes[Random::Range(0, Lists::Count(boxes))];
            box.SetLocalPosition(box.LocalPosition() + Vector3(Random::Range(-50.0f, 50.0f), 0, 0));
        }
    }
}

// Seen askew in perspective, a canvas in the world shrinks towards its far side, which no flat mapping of its plane
// follows: a cast that keeps what it learnt still finds each graphic where it shows.
TEST_F(RaycasterTest, AWorldCanvasIsHitWhereAPerspectiveViewShowsIt) {
    ScreenCanvas().mode = CanvasMode::World;
    const auto inside = [](SceneObject& box, Vector2 share) {
        const std::array<Vector3, 4> corners = box.Rect().WorldCorners();
        // Steps along the diagonal between opposite corners, each axis by its own share. This
        // works for an unturned box only; a share above 1 lands outside.
        return corners[0] + (corners[2] - corners[0]) * Vector3(share, 0);
    };
    // Halfway between the centres of Lower and Shelf, (100, 100) and (700, 100), so (400, 100) on
    // the canvas.
    const Vector3 middle = (inside(*lower, {0.5f, 0.5f}) + inside(*shelf, {0.5f, 0.5f})) * 0.5f;
    Camera& camera = AttachPerspectiveCamera(SceneObject::Create("Camera"), 60);
    camera.Object().SetTag(std::string(Camera::kMainTag));
    camera.Object().SetPosition(middle + Vector3(-500, -300, -1500));
    camera.Object().SetRotation(Math::LookRotation(middle - camera.Object().Position()));
    StepFrames();

    SceneObject* badge = lower->FindChild("Badge");
    ASSERT_NE(badge, nullptr);
    for (int round = 0; round < 2; ++round) {
        SceneObject::BeginChangeRound();
        const auto seen = [&](SceneObject& box, Vector2 share) {
            return HitsAt(Vector2(camera.WorldToScreenPoint(inside(box, share))));
        };
        // This is (25, 25) on the canvas, clear of Tag, which begins at 50. The others are (280,
        // 100), past Lower's end at 200; (350, 50) on the badge; (760, 160) on Shelf; and (820,
        // 100), beyond Shelf's end at 800.
        EXPECT_THAT(seen(*label, {0.25f, 0.25f}), ElementsAreArray(Names{"Label", "Lower"}));
        EXPECT_THAT(seen(*upper, {0.9f, 0.5f}), ElementsAreArray(Names{"Upper"}));
        EXPECT_THAT(seen(*badge, {0.5f, 0.5f}), ElementsAreArray(Names{"Badge"}));
        EXPECT_THAT(seen(*shelf, {0.8f, 0.8f}), ElementsAreArray(Names{"Shelved", "Shelf"}));
        EXPECT_THAT(seen(*shelf, {1.1f, 0.5f}), ElementsAreArray(Names{}));
    }
}

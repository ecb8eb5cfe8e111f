#pragma once

#include "platform/render/Sorting.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <tuple>
#include <vector>

class Canvas;
class Graphic;

/// Finds the graphics under a screen point, in the reverse of the order in which they are drawn.
///
/// A finger's every move casts, often several times in one frame, over hundreds of canvases. So what a cast learns of
/// the canvases is kept for the next one while nothing that decides it has changed: which canvases stand alone (their
/// version counter), and what lies below each of them (its change marks). What no mark covers, such as orders,
/// cameras and the switches of each graphic, is read afresh by every cast.
class UiRaycaster {
public:
    /// Replaces `hits` by at most `limit` of them.
    void Cast(Vector2 screenPoint, std::vector<UiHit>& hits, std::size_t limit = SIZE_MAX);
    UiHit CastForTopmost(Vector2 screenPoint);

    /// Whether casts keep what they learn for those that follow. Off, each cast looks at everything afresh and tests
    /// every graphic: the same hits, found slowly.
    void SetKeeping(bool keeps) { keeps_ = keeps; }

private:
    /// A graphic that a cast through its canvas comes to, in the order in which it comes to them.
    struct Target {
        SceneObject* object;
        Graphic* graphic;
        /// The nearest canvas on the way down to it, whose `receivesPointer` holds for it.
        const Canvas* governor;
        /// Its raycast margin when it was measured. The area below holds for any margin up to this one.
        float margin;
        /// That of the mapping from its rectangle to the plane of the canvas; see `Conditioning`.
        float conditioning;
        bool isBounded;
        /// Where it can be hit, in the plane of the canvas that stands alone.
        Vector2 min;
        Vector2 max;
    };

    /// An object that a cast through its canvas goes down to, kept so that an unchanged subtree need not be measured
    /// again. They come in the order in which a cast leaves them, so a subtree ends with its own object.
    struct Node {
        SceneObject* object;
        /// The canvas that held for it from above.
        const Canvas* inherited;
        /// Its place in the plane of the canvas that stands alone.
        Matrix4 place;
        std::uint32_t firstNode;
        /// Its subtree's targets, its own last.
        std::uint32_t firstTarget;
        std::uint32_t endTarget;
    };

    /// The graphics below one canvas, as they stood in a change round, and for as long as its marks show no change.
    struct Shape {
        std::uint64_t round = 0;
        std::vector<Node> nodes;
        std::vector<Target> targets;
        /// What the last measure but one found, kept for its room.
        std::vector<Node> spareNodes;
        std::vector<Target> spareTargets;
        /// The worst of the bounded targets' `Conditioning`.
        float conditioning = 1;
        /// The largest coordinate of their areas.
        float reach = 0;
        /// Whether most of it had to be measured afresh, last time: then, while it keeps changing, each cast goes
        /// straight down the canvas, from the round noted.
        bool isRestless = false;
        std::uint64_t restlessRound = 0;
    };

    /// A canvas that stands alone, as found when the canvases last changed their places.
    struct Standing {
        Ref<Canvas> identity;
        Canvas* canvas;
        SceneObject* object;
        const Canvas* root;
        /// Whether another canvas lies below it.
        bool isHolder;
    };

    struct Layer {
        Canvas* canvas;
        Camera* camera;
        /// Grows towards the viewer.
        std::tuple<bool, int, SortingKey, float, std::uint64_t> height;
        std::uint32_t standing;
    };

    /// What one cast asks of a camera, or of the screen for an overlay.
    struct View {
        const Camera* camera;
        Matrix4 worldToView;
        /// The point in the view's own units, as the test of a single graphic has it.
        Vector2 point;
    };

    struct Surveyor;

    void GatherLayers();
    void FindStanding();
    void Probe(const Layer& layer, Vector2 screenPoint, std::vector<UiHit>& hits, std::size_t limit);
    const View& ViewOf(const Camera* camera, Vector2 screenPoint);
    void Measure(Shape& shape, Canvas& canvas);

    std::uint64_t standingVersion_ = 0;
    std::vector<Standing> standing_;
    std::vector<Standing> previous_;
    /// What lies below each of them.
    std::vector<Shape> shapes_;
    std::vector<Shape> previousShapes_;
    std::vector<std::uint32_t> previousOrder_;
    /// The standing canvases in the order of the last cast's layers, then the others: they most likely keep it, so
    /// that sorting them takes one look.
    std::vector<std::uint32_t> order_;
    /// The standing canvases that the last cast found no layer in, in that order.
    std::vector<std::uint32_t> passedOver_;
    /// Where each of `previous_` went.
    std::vector<std::uint32_t> moves_;
    std::vector<Layer> layers_;
    std::vector<Layer> mergedLayers_;
    std::vector<View> views_;
    std::vector<std::uint32_t> oldChildren_;
    /// Every object whose canvas has another below it, by address.
    std::vector<const SceneObject*> holders_;
    std::vector<UiHit> topmost_;
    bool keeps_ = true;
};

#include "platform/ui/UiRaycaster.hpp"

#include "platform/core/Cache.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EnabledComponents.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RaycastFilter.hpp"
#include "platform/ui/ScreenPoints.hpp"

#include <algorithm>
#include <cstring>
#include <glm/matrix.hpp>
#include <iterator>
#include <optional>
#include <ranges>
#include <tuple>

namespace {

/// How far from a similarity a mapping of the plane is: 1 for turns and even scales, more as it squashes, and infinite
/// for one that flattens the plane.
float Conditioning(const glm::mat2& axes) {
    const float determinant = glm::determinant(axes);
    if (!std::isnormal(determinant)) {
        return INFINITY;
    }
    const float squares =
        axes[0][0] * axes[0][0] + axes[0][1] * axes[0][1] + axes[1][0] * axes[1][0] + axes[1][1] * axes[1][1];
    return squares / (2 * std::abs(determinant));
}

/// Beyond this a cast tests every graphic of a canvas, since rounding could then carry a hit far from its rectangle.
constexpr float kWorstConditioning = 16;
/// What an area is widened by, as a share of the sizes in play, before a point beyond it is taken to miss. Rounding in
/// the test of a single graphic moves a point by thousands of times less.
constexpr float kRoundingAllowance = 1e-3f;

// Canvases and objects lie all over memory, and going through them is mostly waiting for each to arrive. So while one
// is looked at, one further on is fetched already.
constexpr std::size_t kFetchedAhead = 6;

/// Up to the last field that a cast reads.
void Fetch(const Canvas& canvas) {
    const auto* start = reinterpret_cast<const char*>(&canvas);
    Cache::Fetch(start, static_cast<std::size_t>(reinterpret_cast<const char*>(&canvas.receivesPointer) - start) + 1);
}

float Largest(Vector2 vector) {
    return std::max(std::abs(vector.x), std::abs(vector.y));
}

/// The largest sum of a row.
float RowNorm(const glm::mat2& matrix) {
    return std::max(std::abs(matrix[0][0]) + std::abs(matrix[1][0]), std::abs(matrix[0][1]) + std::abs(matrix[1][1]));
}

bool PassesFilters(const SceneObject& object, const SceneObject& top, Vector2 point, const Camera* camera) {
    bool passes = true;
    ForEachEnabled<IRaycastFilter>(
        object, [&](IRaycastFilter& filter) { passes = passes && filter.IsRaycastLocationValid(point, camera); });
    return passes && (&object == &top || PassesFilters(*object.Parent(), top, point, camera));
}

/// One cast straight down one canvas that stands alone.
struct Walk {
    Vector2 point;
    const SceneObject& top;
    Camera* camera;
    std::vector<UiHit>& hits;
    std::size_t limit;

    /// `canvas` is the object's own, if it has one: the layer's, or the first on an object below it.
    void Visit(SceneObject& object, const Canvas* canvas, bool receivesPointer) const {
        if (canvas) {
            receivesPointer = canvas->receivesPointer;
        }
        for (SceneObject* child : object.Children() | std::views::reverse) {
            if (hits.size() == limit || !child->IsActiveInHierarchy()) {
                continue;
            }
            if (const Canvas* childCanvas = child->Find<Canvas>(); Canvas::IsDrawnInPlace(childCanvas)) {
                Visit(*child, childCanvas, receivesPointer);
            }
        }
        Graphic* graphic = receivesPointer && hits.size() < limit ? FindEnabled<Graphic>(object) : nullptr;
        if (graphic && graphic->raycastTarget &&
            ScreenPoints::IsInside(object, point, camera, graphic->raycastMargin) &&
            PassesFilters(object, top, point, camera)) {
            hits.push_back({object, graphic, camera});
        }
    }
};

/// Where a camera stands, for the distances in front of it: as `Camera::WorldToViewportPoint` works them out.
struct Eye {
    Quaternion inverseTurn;
    Vector3 position;

    explicit Eye(const Camera* camera)
        : inverseTurn(camera ? glm::conjugate(camera->Object().Rotation()) : Quaternion()),
          position(camera ? camera->Object().Position() : Vector3()) {}

    float DistanceTo(Vector3 point) const { return (inverseTurn * (point - position)).z; }
};

auto Height(const Canvas& canvas, const Camera* camera, const Eye& eye) {
    const float distance = camera ? eye.DistanceTo(canvas.Object().Position()) : 0;
    return std::tuple(camera == nullptr, camera ? camera->depth : 0, canvas.Key(), -distance, canvas.Seniority());
}

/// The point in the plane of a canvas, and how far a graphic's area must lie from it to be passed over: infinitely far
/// where the mapping is too poor to tell.
struct PlacedPoint {
    Vector2 local;
    float allowance = INFINITY;

    PlacedPoint(const SceneObject& top, Vector2 inView, const Matrix4& worldToView, float conditioning, float reach) {
        // A perspective view bends the plane of the canvas by the distance, which no flat mapping follows: each
        // graphic is then tested on its own.
        if (DrawList::IsProjective(worldToView)) {
            return;
        }
        // As the test of a single graphic goes about it, for the canvas's own object.
        const Matrix4& toWorld = top.LocalToWorld();
        const Matrix4 toView = worldToView * toWorld;
        const glm::mat2 axes(toView);
        const float worst = Conditioning(axes) * conditioning;
        if (!(worst <= kWorstConditioning)) {
            return;
        }
        const glm::mat2 inverse = glm::inverse(axes);
        local = inverse * (inView - Vector2(toView[3]));
        // Every size that the two tests add up or cancel out, brought into the plane of the canvas.
        const float viewAxes =
            std::max(std::abs(worldToView[0][0]) + std::abs(worldToView[1][0]) + std::abs(worldToView[2][0]),
                     std::abs(worldToView[0][1]) + std::abs(worldToView[1][1]) + std::abs(worldToView[2][1]));
        const float origins =
            Largest(inView) + Largest(Vector2(toView[3])) + Largest(Vector2(worldToView[3])) +
            viewAxes * std::max({std::abs(toWorld[3].x), std::abs(toWorld[3].y), std::abs(toWorld[3].z)});
        const float sizes = Largest(local) + reach + RowNorm(inverse) * origins;
        allowance = kRoundingAllowance * (1 + worst) * (1 + worst) * sizes;
    }

    bool IsFarFrom(Vector2 min, Vector2 max) const {
        return local.x < min.x - allowance || local.y < min.y - allowance || local.x > max.x + allowance ||
               local.y > max.y + allowance;
    }
};

}  // namespace

/// Goes down a canvas the way a cast does, and notes each graphic that it comes to with the area where it can be hit.
/// What has not changed since the last measure is taken over from it.
struct UiRaycaster::Surveyor {
    static constexpr std::uint32_t kNone = UINT32_MAX;

    const std::vector<Node>& oldNodes;
    const std::vector<Target>& oldTargets;
    std::uint64_t oldRound;
    std::vector<Node>& nodes;
    std::vector<Target>& targets;
    std::vector<std::uint32_t>& oldChildren;
    std::size_t fresh = 0;

    /// `wasAt` is the object's node in the old shape, if it had one; `isPlaceKept` whether its place is still that one.
    void Visit(SceneObject& object, const Canvas* governor, const Canvas* inherited, const Matrix4& place,
               std::uint32_t wasAt, bool isPlaceKept) {
        const auto firstNode = static_cast<std::uint32_t>(nodes.size());
        const auto firstTarget = static_cast<std::uint32_t>(targets.size());
        const std::size_t mark = oldChildren.size();
        if (wasAt != kNone) {
            // The old children, from the first: each subtree ends just before that of the next.
            for (std::int64_t at = std::int64_t{wasAt} - 1; at >= std::int64_t{oldNodes[wasAt].firstNode};
                 at = std::int64_t{oldNodes[at].firstNode} - 1) {
                oldChildren.push_back(static_cast<std::uint32_t>(at));
            }
        }
        std::size_t expected = oldChildren.size();
        const std::vector<SceneObject*>& children = object.Children();
        for (std::size_t i = children.size(); i-- > 0;) {
            if (i >= kFetchedAhead) {
                children[i - kFetchedAhead]->Prefetch();
            }
            SceneObject* child = children[i];
            if (!child->IsActiveInHierarchy()) {
                continue;
            }
            const Canvas* childCanvas = child->Find<Canvas>();
            if (!Canvas::IsDrawnInPlace(childCanvas)) {
                continue;
            }
            const std::uint32_t childWasAt = FindOld(*child, mark, expected);
            const bool isUnchanged =
                childWasAt != kNone && child->LastChange() < oldRound && oldNodes[childWasAt].inherited == governor;
            if (isUnchanged && isPlaceKept) {
                TakeOver(childWasAt);
                continue;
            }
            const Matrix4 childPlace =
                place * Math::Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
            const bool isChildPlaceKept =
                childWasAt != kNone && std::memcmp(&oldNodes[childWasAt].place, &childPlace, sizeof(Matrix4)) == 0;
            if (isUnchanged && isChildPlaceKept) {
                TakeOver(childWasAt);
                continue;
            }
            Visit(*child, childCanvas ? childCanvas : governor, governor, childPlace, childWasAt, isChildPlaceKept);
        }
        oldChildren.resize(mark);
        ++fresh;
        if (Graphic* graphic = FindEnabled<Graphic>(object)) {
            targets.push_back(Bound(object, *graphic, governor, place));
        }
        nodes.push_back(
            {&object, inherited, place, firstNode, firstTarget, static_cast<std::uint32_t>(targets.size())});
    }

    /// Children mostly keep their order, so the next one in it is tried first.
    std::uint32_t FindOld(const SceneObject& child, std::size_t mark, std::size_t& expected) const {
        if (expected > mark && oldNodes[oldChildren[expected - 1]].object == &child) {
            return oldChildren[--expected];
        }
        for (std::size_t i = mark; i < oldChildren.size(); ++i) {
            if (oldNodes[oldChildren[i]].object == &child) {
                return oldChildren[i];
            }
        }
        return kNone;
    }

    void TakeOver(std::uint32_t wasAt) {
        const Node& was = oldNodes[wasAt];
        // Unsigned offsets that wrap around as they are added back.
        const std::uint32_t nodeShift = static_cast<std::uint32_t>(nodes.size()) - was.firstNode;
        const std::uint32_t targetShift = static_cast<std::uint32_t>(targets.size()) - was.firstTarget;
        for (std::uint32_t at = was.firstNode; at <= wasAt; ++at) {
            Node& node = nodes.emplace_back(oldNodes[at]);
            node.firstNode += nodeShift;
            node.firstTarget += targetShift;
            node.endTarget += targetShift;
        }
        targets.insert(targets.end(), oldTargets.begin() + was.firstTarget, oldTargets.begin() + was.endTarget);
    }

    static Target Bound(SceneObject& object, Graphic& graphic, const Canvas* governor, const Matrix4& place) {
        Target target{&object, &graphic, governor, graphic.raycastMargin, INFINITY, false, {}, {}};
        const UiRect* rect = object.FindRect();
        // Only what lies flat in the plane of the canvas can be placed in it.
        const bool isFlat = place[0][2] == 0 && place[1][2] == 0 && place[3][2] == 0;
        const glm::mat2 axes(place);
        target.conditioning = Conditioning(axes);
        if (!rect || !isFlat || !(target.conditioning <= kWorstConditioning) || !std::isfinite(target.margin)) {
            return target;
        }
        const float margin = std::max(target.margin, 0.0f);
        const Vector2 low = rect->Bounds().min - margin;
        const Vector2 high = rect->Bounds().Max() + margin;
        const Vector2 offset(place[3]);
        target.min = target.max = axes * low + offset;
        for (const Vector2& corner : {Vector2(low.x, high.y), high, Vector2(high.x, low.y)}) {
            const Vector2 placed = axes * corner + offset;
            target.min = glm::min(target.min, placed);
            target.max = glm::max(target.max, placed);
        }
        target.isBounded = std::isfinite(Largest(target.min)) && std::isfinite(Largest(target.max));
        return target;
    }
};

void UiRaycaster::Cast(Vector2 screenPoint, std::vector<UiHit>& hits, std::size_t limit) {
    hits.clear();
    views_.clear();
    GatherLayers();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (hits.size() == limit) {
            return;
        }
        if (i + kFetchedAhead < layers_.size()) {
            const Layer& ahead = layers_[i + kFetchedAhead];
            const Shape& shape = shapes_[ahead.standing];
            ahead.canvas->Object().Prefetch();
            if (!shape.targets.empty()) {
                Cache::Fetch(shape.targets.data(), sizeof(Target));
                Cache::Fetch(shape.targets.front().graphic, 1);
            }
        }
        Probe(layers_[i], screenPoint, hits, limit);
    }
}

UiHit UiRaycaster::CastForTopmost(Vector2 screenPoint) {
    Cast(screenPoint, topmost_, 1);
    return topmost_.empty() ? UiHit() : topmost_.front();
}

const UiRaycaster::View& UiRaycaster::ViewOf(const Camera* camera, Vector2 screenPoint) {
    for (const View& view : views_) {
        if (view.camera == camera) {
            return view;
        }
    }
    if (!camera) {
        return views_.emplace_back(nullptr, Matrix4(1), screenPoint);
    }
    return views_.emplace_back(camera, camera->WorldToClip(), screenPoint / camera->PixelSize() * 2.0f - 1.0f);
}

void UiRaycaster::Probe(const Layer& layer, Vector2 screenPoint, std::vector<UiHit>& hits, std::size_t limit) {
    Shape& shape = shapes_[layer.standing];
    SceneObject& top = layer.canvas->Object();
    // What was measured in the present round holds only up to the next change, which is marked with this round too.
    if (!keeps_ || top.LastChange() >= shape.round) {
        if (keeps_ && shape.isRestless && top.LastChange() >= shape.restlessRound) {
            shape.restlessRound = SceneObject::ChangeRound();
            Walk{screenPoint, top, layer.camera, hits, limit}.Visit(top, layer.canvas, true);
            return;
        }
        Measure(shape, *layer.canvas);
    }
    std::optional<PlacedPoint> point;
    for (const Target& target : shape.targets) {
        if (hits.size() == limit) {
            return;
        }
        if (!target.governor->receivesPointer || !target.graphic->raycastTarget) {
            continue;
        }
        const float margin = target.graphic->raycastMargin;
        if (keeps_ && target.isBounded && margin <= target.margin) {
            if (!point) {
                const View& view = ViewOf(layer.camera, screenPoint);
                point.emplace(top, view.point, view.worldToView, shape.conditioning, shape.reach);
            }
            if (point->IsFarFrom(target.min, target.max)) {
                continue;
            }
        }
        if (ScreenPoints::IsInside(*target.object, screenPoint, layer.camera, margin) &&
            PassesFilters(*target.object, top, screenPoint, layer.camera)) {
            hits.push_back({*target.object, target.graphic, layer.camera});
        }
    }
}

void UiRaycaster::Measure(Shape& shape, Canvas& canvas) {
    if (!keeps_) {
        shape = {};
    }
    // The old findings go to the spare lists, to be read while the new ones are written over the spare ones.
    std::swap(shape.nodes, shape.spareNodes);
    std::swap(shape.targets, shape.spareTargets);
    shape.nodes.clear();
    shape.targets.clear();
    const std::uint64_t oldRound = std::exchange(shape.round, SceneObject::ChangeRound());
    const std::uint32_t top =
        shape.spareNodes.empty() ? Surveyor::kNone : static_cast<std::uint32_t>(shape.spareNodes.size() - 1);
    Surveyor surveyor{shape.spareNodes, shape.spareTargets, oldRound, shape.nodes, shape.targets, oldChildren_};
    surveyor.Visit(canvas.Object(), &canvas, nullptr, Matrix4(1), top, true);
    constexpr std::size_t kFewNodes = 32;
    shape.isRestless =
        !shape.spareNodes.empty() && surveyor.fresh > kFewNodes && surveyor.fresh * 2 > shape.nodes.size();
    shape.restlessRound = 0;
    shape.conditioning = 1;
    shape.reach = 0;
    for (const Target& target : shape.targets) {
        if (target.isBounded) {
            shape.conditioning = std::max(shape.conditioning, target.conditioning);
            shape.reach = std::max({shape.reach, Largest(target.min), Largest(target.max)});
        }
    }
}

void UiRaycaster::FindStanding() {
    standingVersion_ = Canvas::StandingVersion();
    holders_.clear();
    for (const auto* seat : Roster<Canvas>::Seats()) {
        if (const Canvas* outer = seat->Member().Outer()) {
            holders_.push_back(&outer->Object());
        }
    }
    std::ranges::sort(holders_);

    // What was learnt of a canvas that still stands alone is kept, and so is the order in which the canvases came.
    std::swap(previous_, standing_);
    std::swap(previousShapes_, shapes_);
    std::swap(previousOrder_, order_);
    standing_.clear();
    shapes_.clear();
    order_.clear();
    moves_.assign(previous_.size(), UINT32_MAX);
    for (const auto* seat : Roster<Canvas>::Seats()) {
        Canvas& canvas = seat->Member();
        if (!canvas.StandsAlone()) {
            continue;
        }
        const auto place = static_cast<std::uint32_t>(standing_.size());
        Standing& standing = standing_.emplace_back();
        Shape& shape = shapes_.emplace_back();
        standing.identity = canvas;
        standing.canvas = &canvas;
        standing.object = &canvas.Object();
        standing.root = &canvas.Root();
        standing.isHolder = std::ranges::binary_search(holders_, &canvas.Object());
        if (const std::uint32_t last = canvas.lastLayerPlace_;
            last < previous_.size() && previous_[last].identity == standing.identity) {
            std::swap(shape, previousShapes_[last]);
            moves_[last] = place;
        } else {
            order_.push_back(place);
        }
        canvas.lastLayerPlace_ = place;
    }
    // Those that were there before come first, in their order; newcomers after them, in that of the roster.
    const std::size_t newcomers = order_.size();
    for (const std::uint32_t last : previousOrder_) {
        if (moves_[last] != UINT32_MAX) {
            order_.push_back(moves_[last]);
        }
    }
    std::ranges::rotate(order_, order_.begin() + static_cast<std::ptrdiff_t>(newcomers));
    previous_.clear();
    previousShapes_.clear();
}

void UiRaycaster::GatherLayers() {
    if (!keeps_ || standingVersion_ != Canvas::StandingVersion()) {
        FindStanding();
    }
    Camera* main = nullptr;
    bool hasMain = false;
    layers_.clear();
    passedOver_.clear();
    const Canvas* lastRoot = nullptr;
    Camera* camera = nullptr;
    bool isOnScreen = false;
    std::optional<Eye> eye;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (i + kFetchedAhead < order_.size()) {
            const Standing& ahead = standing_[order_[i + kFetchedAhead]];
            Fetch(*ahead.canvas);
            ahead.object->Prefetch();
        }
        const std::uint32_t place = order_[i];
        const Standing& standing = standing_[place];
        Canvas& canvas = *standing.canvas;
        // A canvas that takes no pointer has nothing to hit, but for what a canvas drawn along with it may take.
        if (!canvas.receivesPointer && !standing.isHolder) {
            passedOver_.push_back(place);
            continue;
        }
        // As `Canvas::EventCamera` and `Canvas::ShowsIn` have it, for a canvas that stands alone.
        // Most come next to others of the same root.
        const Canvas& root = *standing.root;
        if (&root != std::exchange(lastRoot, &root)) {
            camera = nullptr;
            if (root.mode != CanvasMode::Overlay) {
                if (!root.camera && !std::exchange(hasMain, true)) {
                    main = Camera::Main();
                }
                camera = root.camera ? root.camera.Get() : main;
            }
            isOnScreen = !camera || (camera->IsActiveAndEnabled() && !camera->targetTexture);
            eye.emplace(camera);
        }
        const bool shows = root.mode != CanvasMode::World || (camera && camera->Sees(canvas.Object()));
        if (isOnScreen && shows) {
            layers_.push_back({&canvas, camera, Height(canvas, camera, *eye), place});
        } else {
            passedOver_.push_back(place);
        }
    }
    // Those that came before keep their order, mostly; only those after the first out of place are sorted, and merged
    // in.
    const auto unsorted = std::ranges::is_sorted_until(layers_, std::greater(), &Layer::height);
    if (unsorted != layers_.end()) {
        std::ranges::sort(unsorted, layers_.end(), std::greater(), &Layer::height);
        mergedLayers_.clear();
        std::ranges::merge(layers_.begin(), unsorted, unsorted, layers_.end(), std::back_inserter(mergedLayers_),
                           std::greater(), &Layer::height, &Layer::height);
        layers_.swap(mergedLayers_);
        order_.clear();
        for (const Layer& layer : layers_) {
            order_.push_back(layer.standing);
        }
        order_.insert(order_.end(), passedOver_.begin(), passedOver_.end());
    }
}

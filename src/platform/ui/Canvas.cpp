#include "platform/ui/Canvas.hpp"

#include "platform/core/Cache.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EnabledComponents.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Masks.hpp"
#include "platform/ui/UiSystem.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <ranges>

namespace {

/// How far ahead a kept branch fetches the graphics that it asks whether they have changed; what they read beyond
/// themselves is fetched at half the distance.
constexpr std::size_t kGraphicsAhead = 8;
/// What an image reads of itself to tell whether it has changed lies in its first lines. A text reads further, and
/// waits for the rest.
constexpr std::size_t kLookBytes = 4 * Cache::kLine;

/// Goes up whenever a canvas may have come between two others, or gone from between them.
std::uint64_t hierarchyVersion = 1;
/// Goes up whenever a canvas is enabled or disabled.
std::uint64_t enabledVersion = 1;
/// Goes up whenever a canvas is moved to another parent, or starts or stops overriding sorting.
std::uint64_t placeVersion = 1;

float GroupAlpha(const SceneObject& object) {
    const CanvasGroup* group = FindEnabled<CanvasGroup>(object);
    return group ? Math::Clamp01(group->alpha) : 1;
}

/// What the canvas groups from the parent of `object` up to `last` make of an opacity of `beyond` there.
float OpacityBelow(const SceneObject& object, const SceneObject* last, float beyond) {
    const SceneObject* parent = object.Parent();
    if (!parent) {
        return 1;
    }
    return GroupAlpha(*parent) * (parent == last ? beyond : OpacityBelow(*parent, last, beyond));
}

/// What on one object has a say in drawing it. Gathered in one look, since a screen has thousands of objects.
struct DrawingParts {
    explicit DrawingParts(const SceneObject& object) {
        const std::vector<Component*>& components = object.Components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* const& component = components[i];
            const std::size_t number = object.ComponentClassAt(i);
            if (ComponentAs<Graphic>(component, number)) {
                hasGraphic = true;
            } else if (const auto* ownCanvas = ComponentAs<Canvas>(component, number)) {
                // The first, as `Find` gives it.
                canvas = canvas ? canvas : ownCanvas;
            } else if (const auto* group = ComponentAs<CanvasGroup>(component, number)) {
                alpha *= group->IsEnabled() ? Math::Clamp01(group->alpha) : 1;
                hasGroup = hasGroup || group->IsEnabled();
            } else if (auto* ownClipper = ComponentAs<Clipper>(component, number);
                       ownClipper && ownClipper->IsEnabled()) {
                clipper = clipper ? clipper : ownClipper;
            }
        }
    }

    const Canvas* canvas = nullptr;
    Clipper* clipper = nullptr;
    float alpha = 1;
    bool hasGraphic = false;
    bool hasGroup = false;
};

/// What a canvas draws from, beyond its hierarchy's change marks: the graphics that it asked to draw and the opacity of
/// the canvas groups on the way.
struct Sources {
    std::vector<Graphic*>& graphics;
    std::vector<std::pair<const CanvasGroup*, float>>& groups;
    /// Whether the graphics remember what they drew: not when drawing afresh only to compare, for what a canvas
    /// passed over unasked must still be found changed later.
    bool remembers = true;
};

void NoteGroups(const SceneObject& object, Sources& sources) {
    ForEachEnabled<CanvasGroup>(object,
                                [&](const CanvasGroup& group) { sources.groups.emplace_back(&group, group.alpha); });
}

/// Where `child` stands in the space that its parent stands in at `place`: by the same steps as the world matrix, so
/// that in the world the two agree to the bit.
Matrix4 PlaceOfChild(const Matrix4& place, const SceneObject& child) {
    return place * child.LocalMatrix();
}

/// Where `object` stands in the space of `root`, which lies above it: from the root down, as the root draws what stands
/// in place below it.
Matrix4 PlaceBelow(const SceneObject& object, const SceneObject& root) {
    static std::vector<const SceneObject*> way;
    way.clear();
    for (const SceneObject* step = &object; step != &root; step = step->Parent()) {
        way.push_back(step);
    }
    Matrix4 place(1);
    for (const SceneObject* step : way | std::views::reverse) {
        place = PlaceOfChild(place, *step);
    }
    return place;
}

void DrawOwnGraphics(const SceneObject& object, const DrawingParts& parts, DrawList& list, const Matrix4& place,
                     float opacity, Sources& sources) {
    if (parts.hasGraphic && (!parts.clipper || parts.clipper->ShowsOwnGraphic())) {
        ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
            graphic.Draw(list, place, opacity);
            if (sources.remembers) {
                graphic.RememberDrawing();
            }
            sources.graphics.push_back(&graphic);
        });
    }
}

void DrawSubtree(const SceneObject& object, const DrawingParts& parts, DrawList& list, const Matrix4& place,
                 float inheritedAlpha, Sources& sources) {
    if (parts.hasGroup) {
        NoteGroups(object, sources);
    }
    const float opacity = inheritedAlpha * parts.alpha;
    if (opacity <= 0) {
        return;
    }
    DrawOwnGraphics(object, parts, list, place, opacity, sources);
    if (parts.clipper) {
        parts.clipper->BeginClip(list, place);
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveInHierarchy()) {
            continue;
        }
        if (const DrawingParts childParts(*child); Canvas::IsDrawnInPlace(childParts.canvas)) {
            DrawSubtree(*child, childParts, list, PlaceOfChild(place, *child), opacity, sources);
        }
    }
    if (parts.clipper) {
        parts.clipper->EndClip(list);
    }
}

/// Widens the box from `min` to `max` to hold all that the graphics on and below `object`, which stands at `place`,
/// may draw, and says false when one of them may draw anywhere. Whatever is drawn in place counts, whether it shows now
/// or not.
bool WidenReach(const SceneObject& object, const Matrix4& place, Vector3& min, Vector3& max) {
    bool isBounded = true;
    ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) {
        const std::optional<Rectangle> extent = isBounded ? graphic.Extent() : std::nullopt;
        isBounded = extent.has_value();
        if (!isBounded) {
            return;
        }
        for (const Vector2& corner : {extent->min, extent->Max(), Vector2(extent->min.x, extent->Max().y),
                                      Vector2(extent->Max().x, extent->min.y)}) {
            const Vector3 point(place * Vector4(corner, 0, 1));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    });
    for (std::size_t i = 0; isBounded && i < object.Children().size(); ++i) {
        const SceneObject& child = *object.Children()[i];
        if (Canvas::GoesWithParent(child)) {
            isBounded = WidenReach(child, PlaceOfChild(place, child), min, max);
        }
    }
    return isBounded;
}

/// Places the object in the world, whatever stands above it; leaves the cached matrices of the whole canvas alone when
/// nothing has changed.
void Pose(SceneObject& object, Vector3 position, Quaternion rotation, float scale) {
    if (object.Position() != position) {
        object.SetPosition(position);
    }
    if (object.Rotation() != rotation) {
        object.SetRotation(rotation);
    }
    const Vector3 above = object.Parent() ? object.Parent()->WorldScale() : Vector3(1);
    // Below something shrunk to nothing, nothing shows whatever its scale.
    const Vector3 local = glm::all(glm::notEqual(above, Vector3(0))) ? Vector3(scale) / above : Vector3(scale);
    if (object.LocalScale() != local) {
        object.SetLocalScale(local);
    }
}

}  // namespace

float CanvasScaler::PixelsPerUnit(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / referenceSize;
    if (match == Match::Expand) {
        return std::min(ratio.x, ratio.y);
    }
    // A geometric mean, so that twice as wide and half as tall cancel out.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

Canvas* Canvas::Outer() const {
    // Only a canvas that is running hears of the changes that would make the answer stale.
    const bool isKnown = isRunning_ && outerFoundAt_ == hierarchyVersion && (outer_ || !outer_.GetIdentity().IsSet());
    if (!isKnown) {
        outer_ = Object().Parent() ? Object().Parent()->FindInParents<Canvas>() : nullptr;
        outerFoundAt_ = hierarchyVersion;
    }
    return outer_.Get();
}

const Canvas& Canvas::Root() const {
    const bool isKnown = isRunning_ && rootFoundAt_ == hierarchyVersion && root_;
    if (!isKnown) {
        const Canvas* outer = Outer();
        root_ = const_cast<Canvas*>(outer ? &outer->Root() : this);
        rootFoundAt_ = hierarchyVersion;
    }
    return *root_;
}

void Canvas::HandleParentChanged() {
    // Until it is fitted again, it may stand below another canvas, which draws it where its object stands.
    LeaveMovesUnmarked(false);
    placeRound_ = 0;
    Forget();
}

void Canvas::HandleDestroyed() {
    // The canvases below it now stand below another, or alone. One destroyed while switched off has not said so yet.
    ++hierarchyVersion;
    Object().SetDrawnApart(false);
    LeaveMovesUnmarked(false);
}

void Canvas::Forget() const {
    ++placeVersion;
    outerFoundAt_ = 0;
    rootFoundAt_ = 0;
    outersCheckedAt_ = {};
}

std::uint64_t Canvas::StandingVersion() {
    return hierarchyVersion + enabledVersion + placeVersion;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay) {
        return nullptr;
    }
    return root.camera ? root.camera.Get() : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::World) {
        return 1;
    }
    const Camera* view = root.EventCamera();
    return root.scaler.PixelsPerUnit(view ? view->PixelSize() : Screen::Size());
}

void Canvas::LeaveMovesUnmarked(bool unmarked) {
    // Hundreds of canvases are fitted twice a frame, and their objects are not to be touched for nothing.
    if (std::exchange(leavesMovesUnmarked_, unmarked) != unmarked) {
        Object().SetMovesUnmarked(unmarked);
        // Where it was fitted meanwhile is news to whatever now draws it where it stands.
        if (!unmarked) {
            Object().NoteChange();
        }
    }
}

void Canvas::FitToScreen() {
    if (mode != CanvasMode::World && !Outer()) {
        FitRoot();
    } else if (leavesMovesUnmarked_) {
        LeaveMovesUnmarked(false);
    }
}

void Canvas::FitRoot() {
    // All below a root screen canvas is drawn and hit in its space, wherever the camera takes it.
    LeaveMovesUnmarked(true);
    const Camera* view = EventCamera();
    const Vector2 pixels = view ? view->PixelSize() : Screen::Size();
    const Vector2 size = pixels / scaler.PixelsPerUnit(pixels);
    Rect().SetPivot(Anchor::kCenter).SetSize(size);
    if (view) {
        const SceneObject& eye = view->Object();
        Pose(Object(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
             view->ViewSizeAt(planeDistance).y / size.y);
    } else {
        Pose(Object(), Vector3(pixels * 0.5f, 0), Quaternion(), pixels.y / size.y);
    }
}

bool Canvas::StandsAlone() const {
    if (!Outer()) {
        return true;
    }
    if (!overrideSorting_) {
        return false;
    }
    const std::pair version(hierarchyVersion, enabledVersion);
    if (!isRunning_ || outersCheckedAt_ != version) {
        outersEnabled_ = true;
        for (const Canvas* outer = Outer(); outer && outersEnabled_; outer = outer->Outer()) {
            outersEnabled_ = outer->IsEnabled();
        }
        outersCheckedAt_ = version;
    }
    return outersEnabled_;
}

bool Canvas::IsDrawnInPlace(const Canvas* canvas) {
    return !canvas || (canvas->IsEnabled() && !canvas->overrideSorting_);
}

bool Canvas::GoesWithParent(const SceneObject& object) {
    return object.IsActiveInHierarchy() && IsDrawnInPlace(object.Find<Canvas>());
}

bool Canvas::ShowsIn(const Camera* view) const {
    if (!StandsAlone()) {
        return false;
    }
    const Canvas& root = Root();
    return root.mode == CanvasMode::World ? Drawable::ShowsIn(view) : view == root.EventCamera();
}

float Canvas::OpacityFromAbove(const DrawList& list) const {
    if (opacityFrame_ != list.Frame()) {
        // Many canvases stand below one other, which keeps what lies above it for the rest of the frame.
        const Canvas* outer = Outer();
        const SceneObject* last = outer ? &outer->Object() : nullptr;
        const float beyond = outer ? outer->OpacityFromAbove(list) : 1;
        // Neighbours mostly share a parent, and what lies above it stays as it is while a frame is drawn.
        struct Asked {
            std::uint64_t frame = 0;
            const SceneObject* parent = nullptr;
            const SceneObject* last = nullptr;
            float beyond = 0;
            float opacity = 1;
        };
        static Asked lastAsked;
        const SceneObject* parent = Object().Parent();
        const bool isAsked = lastAsked.frame == list.Frame() && lastAsked.parent == parent && lastAsked.last == last &&
                             std::memcmp(&lastAsked.beyond, &beyond, sizeof(float)) == 0;
        if (!isAsked) {
            lastAsked = {list.Frame(), parent, last, beyond, OpacityBelow(Object(), last, beyond)};
        }
        opacityFromAbove_ = lastAsked.opacity;
        opacityFrame_ = list.Frame();
    }
    return opacityFromAbove_;
}

Matrix4 Canvas::SpaceToClip() const {
    // A root is fitted to its view with its pivot in the middle.
    return glm::scale(Matrix4(1), Vector3(2.0f / Rect().Size(), 1));
}

std::optional<Matrix4> Canvas::WorldToSpace() const {
    if (!DrawsInRootSpace()) {
        return std::nullopt;
    }
    // A fitted root is never scaled to nothing.
    return glm::inverse(Root().Object().LocalToWorld());
}

Matrix4 Canvas::PlaceInSpace(const Canvas& rootCanvas) const {
    if (rootCanvas.mode == CanvasMode::World) {
        return Object().LocalToWorld();
    }
    const SceneObject& root = rootCanvas.Object();
    if (&root == &Object()) {
        return Matrix4(1);
    }
    if (!DrawList::RepeatsAllowed()) {
        // Worked out afresh, to be compared with what is kept, which is left alone.
        return PlaceBelow(Object(), root);
    }
    bool holds = placeRound_ != 0 && placeRoot_ == &root;
    for (const SceneObject* object = &Object(); holds && object != &root; object = object->Parent()) {
        holds = object->LastOwnChange() < placeRound_;
    }
    if (!holds) {
        placeInRoot_ = PlaceBelow(Object(), root);
        placeRound_ = SceneObject::ChangeRound();
        placeRoot_ = &root;
    }
    return placeInRoot_;
}

void Canvas::Draw(DrawList& list) {
    // Hundreds of canvases are drawn in a frame, most of them from what they kept: this is done for each.
    const Canvas& root = Root();
    const DrawList::SpaceScope space(list,
                                     root.mode == CanvasMode::World ? std::nullopt : std::optional(root.SpaceToClip()));
    const Matrix4 place = PlaceInSpace(root);
    if (DrawList::RepeatsAllowed()) {
        DrawKept(list, place);
    } else {
        DrawAfresh(list, place);
    }
}

void Canvas::DrawKept(DrawList& list, const Matrix4& place) {
    // Nothing above it marks its changes: a move of its own, to the bit, makes all that it kept stale.
    if (std::memcmp(&place, &drawnPlace_, sizeof(Matrix4)) != 0) {
        drawn_.Forget();
        drawnPlace_ = place;
    }
    DrawBranch(drawn_, Object(), Place(place), list, OpacityFromAbove(list));
}

void Canvas::DrawAfresh(DrawList& list, const Matrix4& place) const {
    // The plain way, to be compared with what is kept, which is left alone.
    static std::vector<Graphic*> graphics;
    static std::vector<std::pair<const CanvasGroup*, float>> groups;
    Sources sources{graphics, groups, false};
    DrawSubtree(Object(), DrawingParts(Object()), list, place, OpacityFromAbove(list), sources);
    graphics.clear();
    groups.clear();
}

const Matrix4& Canvas::Place::Get() const {
    if (!known_) {
        value_ = PlaceOfChild(parent_->Get(), *object_);
        known_ = &value_;
    }
    return *known_;
}

bool Canvas::Drawn::SourcesAreUnchanged(float drawnOpacity) const {
    const auto isUnchanged = [](const auto& group) { return group.first->alpha == group.second; };
    if (!(recording.IsComplete() && drawnOpacity == opacity && std::ranges::all_of(groups, isUnchanged))) {
        return false;
    }
    // A branch may have drawn from a hundred graphics, which lie all over memory: while one is asked, those further on
    // are fetched, first the graphic and then what it reads beyond itself.
    const std::size_t count = graphics.size();
    for (std::size_t i = 0; i < std::min(kGraphicsAhead, count); ++i) {
        Cache::Fetch(graphics[i], kLookBytes);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kGraphicsAhead < count) {
            Cache::Fetch(graphics[i + kGraphicsAhead], kLookBytes);
        }
        if (i + kGraphicsAhead / 2 < count) {
            graphics[i + kGraphicsAhead / 2]->PrefetchLook();
        }
        if (!graphics[i]->DrawsAsRemembered()) {
            return false;
        }
    }
    return true;
}

bool Canvas::Drawn::Holds(const SceneObject& object, float drawnOpacity) const {
    // The marks come first: once they hold, every graphic and group that was drawn from is still there.
    return recording.IsComplete() && object.LastChange() < round && SourcesAreUnchanged(drawnOpacity);
}

bool Canvas::Drawn::IsOutOfSight(const SceneObject& object, const DrawList& list) const {
    if (!(reach && reach->kind != Reach::Kind::Anywhere && recording.IsComplete() && object.LastChange() < round)) {
        return false;
    }
    return reach->kind == Reach::Kind::Nowhere || !list.MayShow(reach->min, reach->max);
}

void Canvas::Drawn::LearnReach(const SceneObject& object, const Matrix4& place) {
    Vector3 min(std::numeric_limits<float>::infinity());
    Vector3 max(-std::numeric_limits<float>::infinity());
    if (!WidenReach(object, place, min, max)) {
        reach = Reach{};
    } else if (min.x > max.x) {
        reach = Reach{.kind = Reach::Kind::Nowhere};
    } else {
        reach = Reach{.kind = Reach::Kind::Within, .min = min, .max = max};
    }
}

template <class Drawing>
void Canvas::Drawn::Record(DrawList& list, float drawnOpacity, Drawing draw) {
    round = SceneObject::ChangeRound();
    reach.reset();
    opacity = drawnOpacity;
    graphics.clear();
    groups.clear();
    Sources sources{graphics, groups};
    list.BeginRecording(recording);
    try {
        draw(sources);
    } catch (...) {
        list.EndRecording();
        recording.Forget();
        throw;
    }
    list.EndRecording();
}

void Canvas::Branch::Forget() {
    whole.recording.Forget();
    own.recording.Forget();
    busyFrames = 0;
    isSplit = false;
    children.clear();
}

void Canvas::DrawBranch(Branch& branch, const SceneObject& object, const Place& place, DrawList& list,
                        float inheritedOpacity) {
    if (!branch.isSplit) {
        if (branch.whole.IsOutOfSight(object, list)) {
            return;
        }
        if (branch.whole.Holds(object, inheritedOpacity)) {
            if (list.Replay(branch.whole.recording)) {
                if (!branch.whole.reach) {
                    branch.whole.LearnReach(object, place.Get());
                }
                return;
            }
        } else if (branch.whole.recording.IsComplete() && object.LastOwnChange() < branch.whole.round &&
                   object.Children().size() > 1) {
            // Something below changed, and the object itself did not, a round or two after the last change.
            const bool wasBusy = SceneObject::ChangeRound() - branch.whole.round <= kBusyRounds;
            branch.busyFrames = wasBusy ? branch.busyFrames + 1 : 1;
            branch.isSplit = branch.busyFrames >= kBusyFramesBeforeSplitting;
        }
        if (!branch.isSplit) {
            branch.whole.Record(list, inheritedOpacity, [&](Sources& sources) {
                DrawSubtree(object, DrawingParts(object), list, place.Get(), inheritedOpacity, sources);
            });
            return;
        }
        branch.whole.recording.Forget();
        branch.own.recording.Forget();
        branch.children.clear();
    }
    DrawSplit(branch, object, place, list, inheritedOpacity);
}

void Canvas::DrawSplit(Branch& branch, const SceneObject& object, const Place& place, DrawList& list,
                       float inheritedOpacity) {
    const DrawingParts parts(object);
    const float opacity = inheritedOpacity * parts.alpha;
    const bool showsOwn = !parts.clipper || parts.clipper->ShowsOwnGraphic();
    if (object.LastOwnChange() >= branch.own.round) {
        // Its graphics, its children or their order may have changed.
        branch.own.recording.Forget();
        branch.children.clear();
    }
    if (std::exchange(branch.showedOwn, showsOwn) != showsOwn) {
        branch.own.recording.Forget();
    }
    if (opacity <= 0) {
        return;
    }
    if (!(branch.own.SourcesAreUnchanged(opacity) && list.Replay(branch.own.recording))) {
        branch.own.Record(list, opacity, [&](Sources& sources) {
            DrawOwnGraphics(object, parts, list, place.Get(), opacity, sources);
        });
    }
    if (parts.clipper) {
        parts.clipper->BeginClip(list, place.Get());
    }
    const std::vector<SceneObject*>& children = object.Children();
    branch.children.resize(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const SceneObject& child = *children[i];
        Branch& kept = branch.children[i];
        if (kept.object != &child) {
            kept.Forget();
            kept.object = &child;
        }
        if (GoesWithParent(child)) {
            DrawBranch(kept, child, Place(place, child), list, opacity);
        }
    }
    if (parts.clipper) {
        parts.clipper->EndClip(list);
    }
}

void Canvas::SetOverrideSorting(bool overrides) {
    // Said again, it changes nothing, and must not make the canvas above draw afresh.
    if (std::exchange(overrideSorting_, overrides) == overrides) {
        return;
    }
    ++placeVersion;
    if (hasStarted_) {
        Object().SetDrawnApart(overrides);
    }
}

void Canvas::HandleCreated() {
    hierarchyVersion += Object().Children().empty() ? 0 : 1;
    hasStarted_ = true;
    Object().SetDrawnApart(overrideSorting_);
}

void Canvas::HandleEnabled() {
    isRunning_ = true;
    ++enabledVersion;
    Forget();
    // An order of its own must not drop a canvas behind the screen that it is part of.
    sortingLayer = std::max(sortingLayer, Root().sortingLayer);
    Drawable::HandleEnabled();
    canvasSeat_.Take();
    UiSystem::Current().NoteArrival();
    FitToScreen();
}

void Canvas::HandleDisabled() {
    isRunning_ = false;
    LeaveMovesUnmarked(false);
    ++enabledVersion;
    Drawable::HandleDisabled();
    canvasSeat_.Leave();
}

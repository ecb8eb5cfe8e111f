#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/render/Drawable.hpp"
#include "platform/scene/UiRect.hpp"

#include <optional>
#include <utility>
#include <vector>

class CanvasGroup;
class Graphic;

enum class CanvasMode {
    /// Fills the screen on top of every camera. Its world units are screen pixels.
    Overlay,
    /// Fills the view of its camera and follows it, so it sorts among that camera's sprites.
    Camera,
    /// Stands in the world like any other object, with the rectangle and the scale that it is given.
    World,
};

/// How a screen canvas turns its units into pixels.
struct CanvasScaler {
    enum class Match {
        /// The canvas is never smaller than the reference: it grows taller on long phones and wider on tablets.
        Expand,
        WidthOrHeight,
    };

    Vector2 referenceSize{1080, 1920};
    Match match = Match::Expand;
    /// From 0 (always as wide as the reference) to 1 (always as tall).
    float matchWidthOrHeight = 0;

    float PixelsPerUnit(Vector2 screenSize) const;
};

/// Draws the graphics on and below its object, in hierarchy order, and lets the pointer hit them.
///
/// The topmost canvas of a hierarchy is its root, whose mode and camera hold for all of it. A canvas below another is
/// drawn in its place within that one, unless it overrides sorting: then it goes by its own layer and order. A disabled
/// canvas hides everything below it.
///
/// A screen canvas is drawn in the space of its root, which the list takes straight to the clip space of its view: a
/// camera that moves or zooms takes the root along, and nothing that the canvas keeps of its drawing need change.
class Canvas final : public Drawable {
public:
    CanvasMode mode = CanvasMode::Overlay;
    /// None is the main camera.
    Ref<Camera> camera;
    /// How far in front of its camera a canvas of the `Camera` mode stands.
    float planeDistance = 10;
    CanvasScaler scaler;
    /// Whether the pointer can hit the graphics that have this as their nearest canvas.
    bool receivesPointer = true;

    Canvas() = default;
    /// A root canvas.
    Canvas(CanvasMode rootMode, int order) : mode(rootMode) { sortingOrder = order; }
    /// A nested canvas with an order of its own. While it is below no other, as in a pool, it keeps its size and place.
    explicit Canvas(int order) : mode(CanvasMode::World), overrideSorting_(true) { sortingOrder = order; }

    /// Whether a nested canvas goes by its own sorting layer and order, apart from the canvas that it is in.
    bool OverridesSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides);

    UiRect& Rect() const { return Object().Rect(); }
    const Canvas& Root() const;
    Canvas& Root() { return const_cast<Canvas&>(std::as_const(*this).Root()); }
    bool IsRoot() const { return &Root() == this; }
    /// The camera through which it is seen; none for an overlay.
    Camera* EventCamera() const;
    /// Screen pixels per unit of a screen canvas; 1 for a world canvas.
    float ScaleFactor() const;

    /// Gives a root screen canvas its size, scale and place. This happens by itself when it is enabled and every frame.
    void FitToScreen();
    /// Whether it draws in the space of its root, which is then a screen canvas, rather than in the world.
    bool DrawsInRootSpace() const { return Root().mode != CanvasMode::World; }
    /// From the world to the space that it draws in; none where that is the world. For what lies in the world and is
    /// drawn as part of the canvas, such as particles and holes.
    std::optional<Matrix4> WorldToSpace() const;

    bool ShowsIn(const Camera* view) const override;
    void Draw(DrawList& list) override;
    void HandleCreated() override;
    void HandleParentChanged() override;
    void HandleDestroyed() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

    /// Whether it is sorted and drawn as a thing of its own, which takes every canvas above it being enabled.
    bool StandsAlone() const;
    /// Whether `object` is drawn along with its parent: it is active, and no canvas on it hides it or sorts it apart.
    static bool GoesWithParent(const SceneObject& object);
    /// Whether an active object that has this canvas, or none, is drawn along with its parent.
    static bool IsDrawnInPlace(const Canvas* canvas);

private:
    friend class UiRaycaster;

    Canvas* Outer() const;
    /// Goes up whenever a canvas may have come to stand alone or stopped, or found another canvas above it.
    static std::uint64_t StandingVersion();
    /// What the canvas groups above its object make of its opacity.
    float OpacityFromAbove(const DrawList& list) const;
    void Forget() const;

    /// Sets whether its object's moves go unmarked, as only it does.
    void LeaveMovesUnmarked(bool unmarked);
    /// Fits it to the screen, as a root screen canvas.
    void FitRoot();

    bool overrideSorting_ = false;
    bool hasStarted_ = false;
    bool leavesMovesUnmarked_ = false;

    /// What was last drawn, with all that it was drawn from beyond the hierarchy's change marks.
    struct Drawn {
        /// Where all that it may draw lies in the space that the canvas draws in, whatever its graphics look like,
        /// while nothing on or below its object changes.
        struct Reach {
            enum class Kind : std::uint8_t { Nowhere, Within, Anywhere };
            Kind kind = Kind::Anywhere;
            Vector3 min{0, 0, 0};
            Vector3 max{0, 0, 0};
        };

        // What is asked first comes first: whether it still holds, and then the recording's start.
        std::uint64_t round = 0;
        /// Worked out once it has been drawn again unchanged.
        std::optional<Reach> reach;
        float opacity = 0;
        std::vector<Graphic*> graphics;
        std::vector<std::pair<const CanvasGroup*, float>> groups;
        DrawList::Recording recording;

        /// Whether the graphics and groups that it was drawn from are as they were, and the opacity is the same.
        bool SourcesAreUnchanged(float drawnOpacity) const;
        /// Whether it is still what `object` and all below it would draw at this opacity.
        bool Holds(const SceneObject& object, float drawnOpacity) const;
        /// Whether it would still draw nothing at all: nothing below has changed, and all that it may draw lies out
        /// of sight. Then not even its graphics need be asked whether they have changed.
        bool IsOutOfSight(const SceneObject& object, const DrawList& list) const;
        /// Works out its reach, which `object` and all below it must not have changed since it was recorded. `object`
        /// stands at `place` in the space that the canvas draws in.
        void LearnReach(const SceneObject& object, const Matrix4& place);
        /// Draws afresh with `draw`, and keeps what it adds.
        template <class Drawing>
        void Record(DrawList& list, float drawnOpacity, Drawing draw);
    };

    /// What an object in the canvas last drew: its whole subtree, while that changes now and then. Once something
    /// below it changes frame after frame while the object itself does not, its own graphics and each child are kept
    /// apart, so that what is busy leaves the rest as it was drawn.
    struct Branch {
        const SceneObject* object = nullptr;
        int busyFrames = 0;
        bool isSplit = false;
        /// Whether its own graphics were drawn: a clipper may hide them.
        bool showedOwn = false;
        Drawn whole;
        Drawn own;
        std::vector<Branch> children;

        void Forget();
    };
    static constexpr int kBusyFramesBeforeSplitting = 3;
    /// Apart by no more than this, two changes are taken to be frame after frame: a frame may be drawn more than once.
    static constexpr std::uint64_t kBusyRounds = 4;

    /// Where an object stands in the space that the canvas draws in, worked out from its parent's when first asked
    /// for: most of what a canvas kept is added again without it.
    class Place {
    public:
        /// `known` must outlive it.
        explicit Place(const Matrix4& known) : known_(&known) {}
        Place(const Place& parent, const SceneObject& object) : parent_(&parent), object_(&object) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        const Matrix4& Get() const;

    private:
        const Place* parent_ = nullptr;
        const SceneObject* object_ = nullptr;
        mutable const Matrix4* known_ = nullptr;
        mutable Matrix4 value_;
    };

    /// Draws `object`, which stands at `place`, and all below it from what `branch` kept, where that still holds, and
    /// afresh otherwise.
    static void DrawBranch(Branch& branch, const SceneObject& object, const Place& place, DrawList& list,
                           float inheritedOpacity);
    static void DrawSplit(Branch& branch, const SceneObject& object, const Place& place, DrawList& list,
                          float inheritedOpacity);

    /// From the space of a root screen canvas, which this must be, to the clip space of its view, which its rectangle
    /// fills.
    Matrix4 SpaceToClip() const;
    /// Where its object stands in the space that it draws in, as `root`, its root, has it.
    Matrix4 PlaceInSpace(const Canvas& root) const;
    /// Draws it from what it kept, where that still holds, as it stands at `place` in its space.
    void DrawKept(DrawList& list, const Matrix4& place);
    /// Draws it the plain way, keeping nothing.
    void DrawAfresh(DrawList& list, const Matrix4& place) const;

    // What is kept from one frame to the next, while it is running, since thousands of canvases are asked each frame.
    // It comes before what was drawn, to be near the start of the canvas, which is fetched ahead.
    mutable Ref<Canvas> outer_;
    mutable std::uint64_t outerFoundAt_ = 0;
    mutable Ref<Canvas> root_;
    mutable std::uint64_t rootFoundAt_ = 0;
    mutable bool outersEnabled_ = false;
    mutable std::pair<std::uint64_t, std::uint64_t> outersCheckedAt_;
    mutable float opacityFromAbove_ = 1;
    mutable std::uint64_t opacityFrame_ = 0;
    /// Where it came among the raycaster's canvases that stand alone, when it last gathered them.
    mutable std::uint32_t lastLayerPlace_ = UINT32_MAX;
    bool isRunning_ = false;
    Roster<Canvas>::Seat canvasSeat_{*this};

    /// Where its object stood, in the space that it draws in, when it drew: what lies above it has no change marks.
    Matrix4 drawnPlace_{1};
    /// Where a canvas below a screen canvas stands in its root's space, as worked out in the change round noted for the
    /// root noted, which is only compared: it holds while none of the objects on the way has changed since.
    mutable Matrix4 placeInRoot_{1};
    mutable std::uint64_t placeRound_ = 0;
    mutable const SceneObject* placeRoot_ = nullptr;
    Branch drawn_;
};

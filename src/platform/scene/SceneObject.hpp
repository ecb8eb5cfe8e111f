#pragma once

#include "platform/core/Cache.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/ObjectHeap.hpp"
#include "platform/core/Ref.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
class SceneObject;
class UiRect;

/// A function that builds an object: its components, its children and the wiring between them.
using Recipe = std::function<void(SceneObject&)>;

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// Whose axes a turn or a move follows.
enum class Space { World, Self };

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// The steps that recur every frame. Only the components that override one are visited for it.
enum class FrameStep { Fixed, Frame, Animate, Late };
constexpr int kFrameStepCount = 4;
using FrameStepSet = std::uint8_t;

/// What is known of a component's class when it is added.
struct ComponentClass {
    /// Classes are numbered from 0 as they are first used.
    std::size_t number = 0;
    FrameStepSet frameSteps = 0;
};

template <class T>
ComponentClass ClassOf();

/// Like `dynamic_cast`, but many times faster: the answer is worked out once for each pair of classes.
template <class T>
T* ComponentAs(Component* component);
/// The same for a component whose class number is known.
template <class T>
T* ComponentAs(Component* const& component, std::size_t classNumber);

/// A node of the scene: a name, a tag, a transform, children and ordered components. The scene owns it; keep a `Ref`.
class alignas(64) SceneObject final : public Referent, public InObjectHeap {
public:
    /// A new empty object at the root of the scene. Components added to it are created at once.
    static SceneObject& Create(std::string name);

    /// A new object whose steps wait until `recipe` has built all of it. A null parent means the root of the scene.
    static SceneObject& Build(std::string name, SceneObject* parent, const Recipe& recipe);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// From 0 to 31; cameras and physics queries choose layers by mask. A new child starts on its parent's layer.
    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        layer_ = layer;
        ++placeChanges;
    }
    /// The names from the root down to this object, joined by slashes.
    std::string Path() const;

    // --- Life ---

    bool IsActiveSelf() const { return isActiveSelf_; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
    /// Runs the enabled or disabled steps of the whole subtree at once. Deactivating ends its routines.
    void SetActive(bool isActive);
    /// At the end of the frame. Its memory lasts until the next frame begins, so `this` stays usable.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyImmediately();
    /// Makes a root object outlive scene loads.
    void KeepAcrossScenes();
    /// Whether this belongs to a template's prototype, which runs no steps and is in no scene.
    bool IsPrototype() const;

    // --- Hierarchy ---

    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    void SetParent(SceneObject& parent, Keep keep = Keep::WorldPose) { SetParent(&parent, keep); }
    SceneObject& AddChild(std::string name);
    /// Copy this before a loop that adds, moves or immediately destroys children.
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const;
    /// The descendant at a path of names such as "Panel/Title"; the empty path is this object.
    SceneObject* FindChild(std::string_view path);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // --- Transform ---

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    /// The local turn about z, from 0 to 360 degrees counter-clockwise.
    float LocalAngle() const { return Math::EulerAngles(localRotation_).z; }
    void SetLocalAngle(float degrees) { SetLocalRotation(Math::RotationZ(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// The product of the local scales up to the root.
    Vector3 WorldScale() const;
    Vector3 Right() const { return Rotation() * Math::kRight; }
    Vector3 Up() const { return Rotation() * Math::kUp; }
    Vector3 Forward() const { return Rotation() * Math::kForward; }
    /// Turns it the least that points the axis along `direction`, so that it keeps its facing about the axis.
    void SetRight(Vector3 direction);
    void SetUp(Vector3 direction);
    /// Faces `direction`, with the up axis as near world up as it can be.
    void SetForward(Vector3 direction);
    // Told a zero direction, each of the three keeps the rotation as it is.

    /// Turns by Euler angles (about z, then x, then y) of its own axes or of the world's.
    ///
    ///     wheel.Rotate({0, 0, -spin * Time::Delta()});
    ///     crate.Rotate(Math::kUp, 90, Space::World);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    /// Moves along its own axes, turned but not scaled, or along the world's.
    void Translate(Vector3 offset, Space space = Space::Self);
    /// Faces a point, with the up axis as near `up` as it can be. Looking at where it stands keeps the facing.
    void LookAt(Vector3 point, Vector3 up = Math::kUp);
    void LookAt(const SceneObject& target, Vector3 up = Math::kUp) { LookAt(target.Position(), up); }

    const Matrix4& LocalToWorld() const;
    /// From its own space to its parent's.
    Matrix4 LocalMatrix() const { return Math::Compose(localPosition_, localRotation_, localScale_); }
    /// Asks for what is read of an object most to be brought into the cache: its flags, layer, parent, the lists of its
    /// components and children, its change marks and its kept local-to-world matrix.
    void Prefetch() const { Cache::Fetch(this, kMostReadBytes); }
    Vector3 TransformPoint(Vector3 local) const { return Vector3(LocalToWorld() * Vector4(local, 1)); }
    Vector3 TransformVector(Vector3 local) const { return Vector3(LocalToWorld() * Vector4(local, 0)); }
    /// Turned only: neither moved nor scaled.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return glm::conjugate(Rotation()) * world; }
    /// An axis of zero scale gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    /// The object's rectangle in an interface, made on first use. See UiRect.hpp.
    UiRect& Rect();
    UiRect* FindRect() const { return rect_.get(); }

    // --- Change marks ---
    // What is drawn from an object can be kept from one frame to the next while nothing that decides it has changed:
    // its place, size, activity, components or children. Each change marks the object and its ancestors with the
    // present round, up to the nearest one whose subtree is drawn apart from what lies above it; the moves of an
    // object whose subtree is drawn relative to it mark nothing.

    /// Marks this object and its ancestors up to the nearest that is drawn apart.
    void NoteChange();
    /// The round of the latest change on or below it, short of what below it is drawn apart.
    std::uint64_t LastChange() const { return lastChange_; }
    /// The round of the latest change to the object itself: its place (unless its moves go unmarked), size, activity,
    /// components or children.
    std::uint64_t LastOwnChange() const { return lastOwnChange_; }
    /// Whether what lies below it is drawn apart from its ancestors, so that its changes concern them no more.
    void SetDrawnApart(bool isDrawnApart);
    /// Whether setting its position, rotation or scale leaves no mark: for an object that all below it is drawn and
    /// hit relative to, such as a screen canvas that follows its camera, so that where it stands changes nothing that
    /// is kept. Its rectangle's changes are marked still.
    void SetMovesUnmarked(bool movesUnmarked) { movesUnmarked_ = movesUnmarked; }
    static std::uint64_t ChangeRound() { return changeRound; }
    /// Tells what changes from now on apart from what changed before.
    static void BeginChangeRound() { ++changeRound; }
    /// Grows with every change of any object's place, parent or layer, so that what mirrors the scene elsewhere can
    /// tell cheaply whether it is still up to date.
    static std::uint64_t PlaceChanges() { return placeChanges; }

    // --- Components. `T` may be an interface. `Find` gives null where `Get` fails. ---

    /// On a live object this runs the component's created and enabled steps; in a recipe they wait for its end.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, ClassOf<T>());
        return *component;
    }

    const std::vector<Component*>& Components() const { return components_; }
    /// The class number of the component at `index`. That of one of the first few is known without reading it.
    std::size_t ComponentClassAt(std::size_t index) const {
        const std::uint16_t kept = index < kClassesKept ? keptClasses_[index] : kClassUnkept;
        return kept != kClassUnkept ? kept : ReadComponentClass(index);
    }
    /// The component at `index` if it is a `T`; one of another class is not even read.
    template <class T>
    T* ComponentAt(std::size_t index) const {
        return ComponentAs<T>(components_[index], ComponentClassAt(index));
    }

    template <class T>
    T* Find() const {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (T* match = ComponentAt<T>(i)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (!component) {
            FailForMissing(typeid(T));
        }
        return *component;
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Find<T>();
        return component ? *component : Add<T>();
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        AppendAll(found);
        return found;
    }

    /// On this object or the nearest ancestor that has one, active or not.
    template <class T>
    T* FindInParents() const {
        T* component = Find<T>();
        return component || !parent_ ? component : parent_->FindInParents<T>();
    }

    /// On this object or, depth first, below it. `ActiveOnly` skips the descendants that are switched off.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        T* component = Find<T>();
        for (std::size_t i = 0; !component && i < children_.size(); ++i) {
            component = children_[i]->IsCoveredBy(search) ? children_[i]->FindInChildren<T>(search) : nullptr;
        }
        return component;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        AppendAllInChildren(found, search);
        return found;
    }

    template <class T>
    void AppendAllInChildren(std::vector<T*>& found, Search search) const {
        AppendAll(found);
        for (const SceneObject* child : children_) {
            if (child->IsCoveredBy(search)) {
                child->AppendAllInChildren(found, search);
            }
        }
    }

    bool IsCoveredBy(Search search) const { return isActiveSelf_ || search == Search::IncludeInactive; }

private:
    friend class Component;
    friend class UiRect;
    friend class World;

    explicit SceneObject(std::string name);

    template <class T>
    void AppendAll(std::vector<T*>& found) const {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (T* match = ComponentAt<T>(i)) {
                found.push_back(match);
            }
        }
    }

    [[noreturn]] void FailForMissing(const std::type_info& type) const;
    void Attach(Component* component, ComponentClass componentClass);
    void Detach(Component* component);
    void KeepClassesOfFirstComponents();
    std::size_t ReadComponentClass(std::size_t index) const;
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void RefreshActivation();
    void SpreadActivation();
    void Notify(void (Component::*step)());
    void NotifyParentChanged();
    void MarkDying();
    void MarkMoved();
    /// Marks it moved, and changed unless its moves go unmarked.
    void NoteMove();

    static constexpr std::size_t kClassesKept = 4;
    /// Up to the transform, which follows the change marks.
    static constexpr std::size_t kMostReadBytes = 3 * Cache::kLine;
    static constexpr std::uint16_t kClassUnkept = UINT16_MAX;

    // What every walk of the scene reads comes first: up to the components, it shares the object's first cache line.
    bool isActiveSelf_ = true;
    bool isActiveInHierarchy_ = false;
    mutable bool hasMoved_ = true;
    bool isDrawnApart_ = false;
    int layer_ = 0;
    /// The class numbers of the first components; `kClassUnkept` where the component itself must be asked.
    std::array<std::uint16_t, kClassesKept> keptClasses_{};
    SceneObject* parent_ = nullptr;
    // An object owns its children and components; the world owns the roots.
    std::vector<Component*> components_;
    std::vector<SceneObject*> children_;
    std::unique_ptr<UiRect> rect_;
    std::uint64_t lastChange_ = 0;
    std::uint64_t lastOwnChange_ = 0;
    static inline std::uint64_t changeRound = 1;
    static inline std::uint64_t placeChanges = 0;

    mutable Matrix4 localToWorld_;  // `kMostReadBytes` reach to the end of this.
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1};

    /// Keeps the subtree inert while its recipe runs, and a prototype for good.
    bool isHeld_ = false;
    bool isPrototype_ = false;
    bool isPersistent_ = false;
    bool isDying_ = false;
    bool movesUnmarked_ = false;

    std::string name_;
    std::string tag_;
    /// Set on the root of a template and of each of its instances.
    std::shared_ptr<const Recipe> recipe_;
};

/*
 * Implements the nodes of the scene tree: their building, activation, destruction, parenting,
 * transforms and components. Changes flow two ways: activity and moved marks spread down to the
 * children, while change marks climb to the ancestors. World matrices are worked out only when
 * read, and kept until a move marks them. Activation first settles the flags of a whole subtree
 * and then lets the world run the steps that follow from them. Steps can change the tree under
 * way, so the loops that run them go by index and check the state again each time.
 */
#include "platform/scene/SceneObject.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/scene/World.hpp"

#include <limits>

namespace {

// Dividing (6, 4, 5) by (2, 0, 1) gives (3, 0, 5): an axis of zero scale yields 0 rather than
// infinity.
Vector3 DivideOrZero(Vector3 vector, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    }
    return vector;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // A child's destructor leaves its parent's list alone, so the list holds still during this
    // loop. For the same reason, whoever deletes an object must take it out of its siblings first.
    for (const SceneObject* child : children_) {
        delete child;
    }
    for (const Component* component : components_) {
        delete component;
    }
}

SceneObject& SceneObject::Create(std::string name) {
    return Build(std::move(name), nullptr, [](SceneObject&) {});
}

SceneObject& SceneObject::Build(std::string name, SceneObject* parent, const Recipe& recipe) {
    World& world = World::Current();
    SceneObject& object = world.CreateHeld(std::move(name), parent);
    // If the recipe throws, the object goes, along with whatever had been added to it. The guard
    // is dismissed before the release, so a failure in the steps that run then does not destroy
    // the finished object.
    ScopeExit discardHalfBuilt([&] { object.DestroyImmediately(); });
    recipe(object);
    discardHalfBuilt.Dismiss();
    world.Release(object);
    return object;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

// --- Life ---

void SceneObject::SetActive(bool isActive) {
    // A disabled step may bring its object back, as when a pool hands it out again. The components that have not been
    // disabled yet go first, or they would stay enabled throughout and never restart the routines that they have lost.
    World& world = World::Current();
    if (isActive && !isActiveSelf_ && !world.snapshots_.empty()) {
        world.CatchUp(*this);
    }
    if (std::exchange(isActiveSelf_, isActive) != isActive) {
        NoteChange();
        RefreshActivation();
    }
}

void SceneObject::RefreshActivation() {
    const bool wasActive = isActiveInHierarchy_;
    // The flags of the whole subtree are settled before any step runs, so a step never sees a
    // subtree that is half switched.
    SpreadActivation();
    if (isActiveInHierarchy_ != wasActive) {
        World::Current().CatchUp(*this);
        if (parent_) {
            parent_->Notify(&Component::HandleChildrenChanged);
        }
    }
}

void SceneObject::SpreadActivation() {
    const bool isAllowed = !isHeld_ && (!parent_ || parent_->isActiveInHierarchy_);
    // A dying object may still go dark, but it never comes back.
    const bool isActive = isActiveSelf_ && isAllowed && (isActiveInHierarchy_ || !isDying_);
    // Children depend on their parent only through this flag, so the walk stops where it stays the
    // same. Below a child that is switched off itself, switching the parent on changes nothing.
    if (std::exchange(isActiveInHierarchy_, isActive) != isActive) {
        for (SceneObject* child : children_) {
            child->SpreadActivation();
        }
    }
}

void SceneObject::Destroy() {
    DestroyAfter(0);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    // Nothing is destroyed here; the entry waits in the world's list with its due time. At 10
    // seconds of game time, a delay of 2.5 is entered as 12.5.
    World::Current().doomedObjects_.push_back({*this, Time::PreciseNow() + gameSeconds});
}

void SceneObject::DestroyImmediately() {
    World::Current().DestroyNow({this});
}

void SceneObject::MarkDying() {
    isDying_ = true;
    for (SceneObject* child : children_) {
        child->MarkDying();
    }
}

void SceneObject::KeepAcrossScenes() {
    if (parent_) {
        Failures::Report(Path() + ": only a root object can be kept across scenes");
    }
    isPersistent_ = true;
}

bool SceneObject::IsPrototype() const {
    // The root's flag answers for the whole tree, so the objects below it need none of their own.
    return parent_ ? parent_->IsPrototype() : isPrototype_;
}

// --- Hierarchy ---

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

// The list is chosen by the present parent. An object must therefore be removed from its old list
// before `parent_` changes, or the removal would search the new one.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (parent_) {
        return parent_->children_;
    }
    return isPrototype_ ? World::Current().prototypes_ : World::Current().roots_;
}

// Expects the object to be in no sibling list yet, and puts it last in the new one. The change
// mark climbs through the new ancestors only.
void SceneObject::Link(SceneObject* parent) {
    parent_ = parent;
    Siblings().push_back(this);
    MarkMoved();
    NoteChange();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // What is being destroyed goes with the subtree that it is in, and takes nobody new along.
    if (parent == parent_ || isDying_ || (parent && parent->isDying_)) {
        return;
    }
    if (parent && parent->IsWithin(*this)) {
        Fail("{} cannot be put inside itself", Path());
    }
    // The world pose is read before the link changes, since afterwards it would be worked out from
    // the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    SceneObject* oldParent = parent_;
    if (oldParent) {
        // The old ancestors are marked here, because the mark that linking leaves no longer
        // reaches them.
        oldParent->NoteChange();
    }
    Lists::Remove(Siblings(), this);
    Link(parent);
    if (rect_) {
        rect_->Apply();
    }
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 below a parent of world scale 2 becomes a local scale of 3.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }

    // Activation comes before the notices, because these skip inactive objects: what counts is
    // whether the object is active in its new place.
    RefreshActivation();
    NotifyParentChanged();
    for (SceneObject* affected : {oldParent, parent}) {
        if (affected) {
            affected->Notify(&Component::HandleChildrenChanged);
        }
    }
}

SceneObject& SceneObject::AddChild(std::string name) {
    return Build(std::move(name), this, [](SceneObject&) {});
}

SceneObject& SceneObject::Child(int index) const {
    if (!Lists::HasIndex(children_, index)) {
        Fail("{} has no child {}", Path(), index);
    }
    return *children_[index];
}

SceneObject* SceneObject::FindChild(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    // "Panel/Title" splits into "Panel" and "Title". With no slash, the whole path is the child's
    // name and the empty rest returns that child. Where siblings share a name, each is tried in
    // turn until the rest of the path is found below one.
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (SceneObject* child : children_) {
        if (SceneObject* found = child->name_ == path.substr(0, slash) ? child->FindChild(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    return Lists::IndexOf(Siblings(), this);
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    if (!Lists::Remove(siblings, this)) {
        return;
    }
    // The index is clamped to the list without this object. In A, B, C, moving A to 5 clamps to 2
    // and gives B, C, A.
    siblings.insert(siblings.begin() + Math::Clamp(index, 0, Lists::Count(siblings)), this);
    if (parent_) {
        parent_->NoteChange();
        parent_->Notify(&Component::HandleChildrenChanged);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::Notify(void (Component::*step)()) {
    // A step may switch the object off, doom it or add components, so all three conditions are
    // read again on each pass. An index survives the list's growth where an iterator would not.
    for (std::size_t i = 0; isActiveInHierarchy_ && !isDying_ && i < components_.size(); ++i) {
        if (components_[i]->isCreated_) {
            components_[i]->RunStep(step);
        }
    }
}

void SceneObject::NotifyParentChanged() {
    Notify(&Component::HandleParentChanged);
    for (std::size_t i = 0; isActiveInHierarchy_ && i < children_.size(); ++i) {
        children_[i]->NotifyParentChanged();
    }
}

// --- Transform ---

void SceneObject::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    NoteMove();
    if (rect_) {
        rect_->FollowObject();
    }
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    NoteMove();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    NoteMove();
}

void SceneObject::NoteMove() {
    // The world matrix must be worked out again even for an object whose moves go unmarked; only
    // the change mark is withheld.
    MarkMoved();
    if (!movesUnmarked_) {
        NoteChange();
    }
}

void SceneObject::SetPosition(Vector3 position) {
    // Where the parent has an axis of zero scale, the local position on it becomes 0, so the
    // requested place may not be reached.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void SceneObject::SetRotation(Quaternion rotation) {
    // The conjugate undoes a unit rotation: below a parent turned 30 degrees about z, a world turn
    // of 90 becomes a local turn of 60. Normalising keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

Vector3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void SceneObject::MarkMoved() {
    // This grows even when the object is marked already, since its place has changed again for
    // whoever compares the count.
    ++placeChanges;
    // The descendants of an object that is marked are marked already.
    if (!std::exchange(hasMoved_, true)) {
        for (SceneObject* child : children_) {
            child->MarkMoved();
        }
    }
}

// --- Change marks ---

void SceneObject::NoteChange() {
    // With A above B above C, a change to C in round 7 sets both of C's marks to 7, but only
    // `lastChange_` of B and A. If B is drawn apart, B is still marked and A is not.
    lastChange_ = changeRound;
    lastOwnChange_ = changeRound;
    // An ancestor marked in this round has had its own ancestors marked with it. The object itself goes on regardless:
    // it may just have been moved below another, or have stopped being drawn apart.
    for (SceneObject* above = isDrawnApart_ ? nullptr : parent_; above && above->lastChange_ != changeRound;
         above = above->parent_) {
        above->lastChange_ = changeRound;
        if (above->isDrawnApart_) {
            break;
        }
    }
}

void SceneObject::SetDrawnApart(bool isDrawnApart) {
    // Whether or not it was drawn apart until now, what lies above may have drawn it differently.
    isDrawnApart_ = false;
    NoteChange();
    // The flag is set only after the change is noted, because an object that is drawn apart marks
    // none of its ancestors.
    isDrawnApart_ = isDrawnApart;
}

const Matrix4& SceneObject::LocalToWorld() const {
    // Clearing the mark here is sound because the parent's matrix is brought up to date in the
    // same call. So no marked object ever has an unmarked one below it, which is what lets
    // `MarkMoved` stop early.
    if (std::exchange(hasMoved_, false)) {
        const Matrix4 local = LocalMatrix();
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    }
    return localToWorld_;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    // Undoes the transforms from the root down, and each one in reverse: position, rotation,
    // scale. For an unturned root at x = 1 with scale 2, world x = 5 becomes (5 - 1) / 2 = 2.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 SceneObject::InverseTransformVector(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
    // A vector has no place, so positions are left out: for that same root, x = 4 becomes 2.
    return DivideOrZero(glm::conjugate(localRotation_) * inParent, localScale_);
}

UiRect& SceneObject::Rect() {
    if (!rect_) {
        rect_ = std::make_unique<UiRect>(*this);
        rect_->Apply();
    }
    return *rect_;
}

// --- Components ---

void SceneObject::Attach(Component* component, ComponentClass componentClass) {
    component->object_ = this;
    component->class_ = componentClass;
    // A component added to a dying object is dying from the start.
    component->isDying_ = isDying_;
    components_.push_back(component);
    // The kept classes must be right before the component catches up, since its steps may already
    // search this object.
    KeepClassesOfFirstComponents();
    component->CatchUp();
}

void SceneObject::Detach(Component* component) {
    Lists::Remove(components_, component);
    // Removal shifts the later components down, so stale slots would give them the wrong class.
    // The component itself is not deleted here.
    KeepClassesOfFirstComponents();
    NoteChange();
}

void SceneObject::KeepClassesOfFirstComponents() {
    keptClasses_.fill(kClassUnkept);
    for (std::size_t i = 0; i < std::min(kClassesKept, components_.size()); ++i) {
        const std::size_t number = components_[i]->class_.number;
        // A class number of 65535 or more does not fit and is stored as `kClassUnkept`, like an
        // empty slot, so that the lookup asks the component itself.
        keptClasses_[i] = number < kClassUnkept ? static_cast<std::uint16_t>(number) : kClassUnkept;
    }
}

std::size_t SceneObject::ReadComponentClass(std::size_t index) const {
    return components_[index]->class_.number;
}

void SceneObject::FailForMissing(const std::type_info& type) const {
    Fail("{} has no {}", Path(), TypeName(type));
}

/*
 * Owns the life of scene objects: it builds them from recipes, runs their components' steps and
 * destroys them. New components wait in awaitingStart_ until RunStartSteps starts them and enters
 * them in one list for each frame step they take part in. Destroying marks, retires and unlinks
 * objects first and parks them in destroyed_, which FreeDestroyed empties later. Steps may create,
 * disable or destroy objects at any moment, so the loops work on snapshots, indexes and emptied
 * slots rather than on iterators.
 */
#include "platform/scene/World.hpp"

#include "platform/core/Cache.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Lists.hpp"

namespace {

// The order has to match FrameStep, whose value serves as index here and in the step lists, and as
// bit number in a class's frameSteps.
constexpr std::array<void (Component::*)(), kFrameStepCount> kFrameSteps = {
    &Component::HandleFixedStep, &Component::HandleFrame, &Component::HandleAnimate, &Component::HandleLateFrame};

World* current = nullptr;

// Components lie all over memory, and stepping one is often mostly waiting for it to arrive. So while one steps, one
// further on is fetched already: its first lines, which lead to its class's steps and hold the members read most.
constexpr std::size_t kFetchedAhead = 4;
constexpr std::size_t kFetchedBytes = 2 * Cache::kLine;

}  // namespace

World& World::Current() {
    if (!current) {
        Fail("Scene objects need a Runtime");
    }
    return *current;
}

World::World() {
    if (current) {
        Fail("There can be only one Runtime at a time");
    }
    current = this;
}

World::~World() {
    // Destroyed steps may still call Current(), so the pointer is cleared last.
    DestroyEverything();
    FreeDestroyed();
    current = nullptr;
}

template <class Visit>
void World::ForEachComponent(const std::vector<SceneObject*>& subtrees, Search search, Visit visit) {
    // snapshots_ is one shared stack. If an outer visit holds places 0 to 9, a visit nested in it
    // starts at 10 and cuts the list back to 10 when done.
    const std::size_t first = snapshots_.size();
    for (const SceneObject* subtree : subtrees) {
        Snapshot(*subtree, search);
    }
    VisitSnapshot(first, visit);
}

template <class Visit>
void World::VisitSnapshot(std::size_t first, Visit visit) {
    // The end is fixed before the first visit, and places are read by index, because a nested
    // visit can grow the vector and move its contents.
    const std::size_t end = snapshots_.size();
    for (std::size_t i = first; i < end; ++i) {
        visit(*snapshots_[i]);
    }
    snapshots_.resize(first);
}

void World::Snapshot(const SceneObject& object, Search search) {
    // An object's own components come before those of its children. The search filter is applied
    // to children only, so the starting object is taken in whatever its state.
    snapshots_.insert(snapshots_.end(), object.components_.begin(), object.components_.end());
    for (const SceneObject* child : object.children_) {
        if (child->IsCoveredBy(search)) {
            Snapshot(*child, search);
        }
    }
}

// --- Making objects ---

SceneObject& World::CreateHeld(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    object->isHeld_ = true;
    object->layer_ = parent ? parent->layer_ : 0;
    object->Link(parent);
    return *object;
}

void World::Release(SceneObject& object) {
    object.isHeld_ = false;
    object.RefreshActivation();
}

SceneObject& World::DefineTemplate(std::string_view name, const Recipe& recipe) {
    if (const auto known = templates_.find(name); known != templates_.end()) {
        // A known name keeps its first recipe; the one passed now is ignored.
        return *known->second;
    }
    auto* prototype = new SceneObject(std::string(name));
    prototype->isHeld_ = true;
    prototype->isPrototype_ = true;
    prototype->recipe_ = std::make_shared<const Recipe>(recipe);
    prototype->Link(nullptr);
    // Entered before the recipe runs, so a recipe that asks for its own name gets the unfinished
    // prototype instead of recursing without end.
    templates_.emplace(name, prototype);
    recipe(*prototype);
    return *prototype;
}

std::vector<SceneObject*> World::Templates() const {
    std::vector<SceneObject*> prototypes;
    for (const auto& [name, prototype] : templates_) {
        prototypes.push_back(prototype);
    }
    return prototypes;
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent, const Recipe& configure) {
    if (!original.recipe_) {
        Fail("{} is not a template, so it cannot be instantiated", original.Path());
    }
    return SceneObject::Build(original.name_, parent, [&](SceneObject& instance) {
        // Sharing the recipe makes the instance usable as an original for further instances.
        instance.recipe_ = original.recipe_;
        (*instance.recipe_)(instance);
        if (configure) {
            configure(instance);
        }
    });
}

void World::BuildScene(const SceneRecipe& recipe) {
    Scene scene;
    // A recipe that fails half way still opens what it has built.
    Failures::Guard([&] { recipe(scene); }, [] { return "The scene's recipe"; });

    // Everything is active before anything is created, so that a created step may use any object of the scene.
    std::vector<SceneObject*> roots;
    for (const Ref<SceneObject>& root : scene.roots_) {
        // The recipe may have destroyed a root it added; its reference is then false.
        if (root) {
            root->isHeld_ = false;
            roots.push_back(root.Get());
        }
    }
    for (SceneObject* root : roots) {
        root->SpreadActivation();
    }
    ForEachComponent(roots, Search::ActiveOnly, [](Component& component) { component.CatchUp(); });
}

// --- Steps ---

void World::CatchUp(SceneObject& subtree) {
    const std::size_t first = snapshots_.size();
    Snapshot(subtree, Search::ActiveOnly);
    // Routines end even when an earlier component's disabled step activates the object again.
    const bool isGoingDown = !subtree.isActiveInHierarchy_;
    for (std::size_t i = first, end = snapshots_.size(); isGoingDown && i < end; ++i) {
        snapshots_[i]->StopAllRoutines();
    }
    VisitSnapshot(first, [](Component& component) { component.CatchUp(); });
}

void World::Enlist(Component& component) {
    // A component that has started before goes straight back to its step lists, without a second
    // started step.
    if (component.isStarted_) {
        ListForFrameSteps(component);
    } else {
        awaitingStart_.emplace_back(component);
    }
}

void World::ListForFrameSteps(Component& component) {
    for (int step = 0; step < kFrameStepCount; ++step) {
        // A frameSteps of 5 has bits 0 and 2 set and enters the lists of steps 0 and 2. The check
        // on the place keeps a component from being listed twice.
        if ((component.class_.frameSteps & (1 << step)) && component.placeInStepList_[step] == Component::kNotListed) {
            component.placeInStepList_[step] = Lists::Count(stepLists_[step]);
            stepLists_[step].push_back(&component);
        }
    }
}

void World::Delist(Component& component) {
    for (int step = 0; step < kFrameStepCount; ++step) {
        if (const int place = std::exchange(component.placeInStepList_[step], Component::kNotListed); place >= 0) {
            // The slot is emptied, not erased, so that a RunFrameStep loop under way neither skips
            // nor repeats a component. CloseGaps removes it later.
            stepLists_[step][place] = nullptr;
            hasGaps_[step] = true;
        }
    }
}

void World::CloseGaps(int step) {
    std::vector<Component*>& list = stepLists_[step];
    std::erase(list, nullptr);
    for (int place = 0; place < Lists::Count(list); ++place) {
        // Erasing shifts what follows: in a, null, b the place of b goes from 2 to 1, and Delist
        // would empty a wrong slot if that were not recorded.
        list[place]->placeInStepList_[step] = place;
    }
}

void World::RunStartSteps() {
    // The size is read anew each time, so components enlisted by a started step are started in
    // this same call.
    for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
        Component* component = awaitingStart_[i].Get();
        // A component that is not live is dropped from the queue and needs another Enlist. One
        // queued twice is started once.
        if (component && component->isLive_ && !component->isStarted_) {
            component->isStarted_ = true;
            // Listed before its started step runs, so that a Delist during that step finds it.
            ListForFrameSteps(*component);
            component->RunStep(&Component::HandleStarted);
        }
    }
    awaitingStart_.clear();
}

void World::RunFrameStep(FrameStep frameStep) {
    // Started first, so that new components already take part in this step.
    RunStartSteps();
    const auto step = static_cast<int>(frameStep);
    if (std::exchange(hasGaps_[step], false)) {
        CloseGaps(step);
    }
    // Components listed while the loop runs lie beyond this count and wait for the next run of
    // this step.
    const std::size_t count = stepLists_[step].size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kFetchedAhead < count && stepLists_[step][i + kFetchedAhead]) {
            Cache::Fetch(stepLists_[step][i + kFetchedAhead], kFetchedBytes);
        }
        if (Component* component = stepLists_[step][i]) {
            component->RunStep(kFrameSteps[step]);
        }
    }
}

void World::Broadcast(const std::function<void(Component&)>& message) {
    ForEachComponent(roots_, Search::ActiveOnly, [&](Component& component) {
        // Earlier receivers may have disabled or destroyed this one since the snapshot was taken.
        if (component.isCreated_ && !component.isDying_ && component.Object().IsActiveInHierarchy()) {
            Failures::Guard([&] { message(component); }, [&] { return component.Describe(); });
        }
    });
}

// --- Destroying ---

void World::DestroyNow(std::vector<SceneObject*> subtrees) {
    // Objects already being destroyed are left out, so a destroy call from one of their own last
    // steps does not start over. The list is a copy, as unlinking below changes the lists that
    // callers pass.
    std::erase_if(subtrees, [](const SceneObject* object) { return object->isDying_; });
    for (SceneObject* subtree : subtrees) {
        subtree->MarkDying();
    }
    // All are disabled before any is destroyed, and all are destroyed before any reference turns false.
    ForEachComponent(subtrees, Search::IncludeInactive, [](Component& component) { component.Retire(); });
    // A fresh snapshot, which also takes in components added while the others were retired.
    ForEachComponent(subtrees, Search::IncludeInactive, [](Component& component) { component.RunDestroyedStep(); });
    for (SceneObject* subtree : subtrees) {
        SceneObject* parent = subtree->parent_;
        Lists::Remove(subtree->Siblings(), subtree);
        subtree->parent_ = nullptr;
        Expire(*subtree);
        // Parked, not freed, since steps of this object may still be running further up the call
        // stack.
        destroyed_.emplace_back(subtree);
        if (parent) {
            parent->Notify(&Component::HandleChildrenChanged);
        }
    }
}

void World::Expire(SceneObject& object) {
    object.isDying_ = true;
    object.isActiveInHierarchy_ = false;
    // By index: abandoning a routine runs game code.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        object.components_[i]->Bury();
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        Expire(*object.children_[i]);
    }
    // The object itself expires after its components and children.
    object.Expire();
}

void World::DestroyDoomed() {
    // Destroying may doom more; those go in this frame too.
    while (!doomedComponents_.empty() || DestroyDueObjects()) {
        // The list is swapped for an empty one, so components doomed during this loop wait for the
        // next round. Due objects are looked at only when no component is left.
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) {
                component->DestroyImmediately();
            }
        }
    }
}

bool World::DestroyDueObjects() {
    bool destroyedAny = false;
    for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
        // A copy, because destroying may add to doomedObjects_ and move its entries.
        const DoomedObject doomed = doomedObjects_[i];
        // An object doomed for 12.5 goes in the first call at which the time is 12.5 or later.
        if (doomed.object && doomed.gameTime <= Time::PreciseNow()) {
            doomed.object->DestroyImmediately();
            destroyedAny = true;
        }
    }
    // Entries not yet due stay; those whose object is gone, by whatever path, are dropped.
    std::erase_if(doomedObjects_, [](const DoomedObject& doomed) { return !doomed.object; });
    return destroyedAny;
}

void World::DestroyRoots(bool sparePersistent) {
    // The last steps of the old objects may leave new ones behind, such as a pool for a parting effect.
    constexpr int kMostRounds = 16;
    for (int round = 0; round < kMostRounds; ++round) {
        // Taken anew each round to catch roots created by the last one, and copied because
        // DestroyNow unlinks roots as it goes.
        std::vector<SceneObject*> leaving = roots_;
        std::erase_if(leaving, [&](const SceneObject* root) { return sparePersistent && root->isPersistent_; });
        if (leaving.empty()) {
            return;
        }
        DestroyNow(std::move(leaving));
    }
    Failures::Report("Objects keep being created while their scene is destroyed");
}

void World::DestroySceneObjects() {
    DestroyRoots(/*sparePersistent=*/true);
}

void World::DestroyEverything() {
    // Persistent objects outlast the scene's, whose last steps may still use them.
    DestroyRoots(/*sparePersistent=*/true);
    DestroyRoots(/*sparePersistent=*/false);
    // Prototypes go last, so destroyed steps of the objects above can still instantiate templates.
    // The map holds plain pointers to them and is emptied before they are freed.
    DestroyNow(prototypes_);
    templates_.clear();
}

void World::FreeDestroyed() {
    destroyed_.clear();
}

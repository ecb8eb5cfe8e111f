#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Scenes.hpp"

#include <map>

/// Owns every scene object of a run and keeps the lists that the frame loop walks. Only `platform/scene` uses it.
class World {
public:
    /// The world of the present run.
    static World& Current();

    World();
    ~World();

    const std::vector<SceneObject*>& Roots() const { return roots_; }

    /// A new object that stays inert until `Release`.
    SceneObject& CreateHeld(std::string name, SceneObject* parent);
    void Release(SceneObject& object);
    SceneObject& DefineTemplate(std::string_view name, const Recipe& recipe);
    std::vector<SceneObject*> Templates() const;
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Recipe& configure);
    void BuildScene(const SceneRecipe& recipe);

    void RunStartSteps();
    void RunFrameStep(FrameStep step);
    /// Calls `message` on every created component of an active object.
    void Broadcast(const std::function<void(Component&)>& message);

    /// Carries out the destructions that were put off until the end of the frame.
    void DestroyDoomed();
    /// Destroys all but the objects that are kept across scenes.
    void DestroySceneObjects();
    void DestroyEverything();
    /// Frees what has been destroyed. Only between frames, when no step is on the stack.
    void FreeDestroyed();

private:
    friend class Component;
    friend class SceneObject;

    struct DoomedObject {
        Ref<SceneObject> object;
        double gameTime;
    };

    /// Calls `visit` on the components that the subtrees have now, whatever those calls add, move or remove.
    template <class Visit>
    void ForEachComponent(const std::vector<SceneObject*>& subtrees, Search search, Visit visit);
    template <class Visit>
    void VisitSnapshot(std::size_t first, Visit visit);
    void Snapshot(const SceneObject& object, Search search);

    void CatchUp(SceneObject& subtree);
    void Enlist(Component& component);
    void Delist(Component& component);
    void ListForFrameSteps(Component& component);
    void CloseGaps(int step);
    void DestroyNow(std::vector<SceneObject*> subtrees);
    bool DestroyDueObjects();
    void DestroyRoots(bool sparePersistent);
    void Expire(SceneObject& object);

    std::vector<SceneObject*> roots_;
    std::vector<SceneObject*> prototypes_;
    std::map<std::string, SceneObject*, std::less<>> templates_;

    std::vector<Ref<Component>> awaitingStart_;
    /// Per frame step, the components to visit; a disabled one leaves a null until the next walk.
    std::array<std::vector<Component*>, kFrameStepCount> stepLists_;
    std::array<bool, kFrameStepCount> hasGaps_{};
    /// A stack of snapshots, shared by nested walks so that they do not allocate.
    std::vector<Component*> snapshots_;

    std::vector<DoomedObject> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Referent>> destroyed_;
};

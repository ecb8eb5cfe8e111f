#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/SceneObject.hpp"

/// A scene under construction. No step runs until its recipe returns; then every object is created, depth first and in
/// the order of adding, and only after that is any started.
class Scene {
public:
    /// A new root object.
    SceneObject& Add(std::string name);

private:
    friend class World;

    std::vector<Ref<SceneObject>> roots_;
};

using SceneRecipe = std::function<void(Scene&)>;

/// A scene load that takes a few frames, and that can be held back just before the new scene takes over.
class SceneLoad {
public:
    static constexpr float kReadyProgress = 0.9f;

    /// While this is false the load waits at `kReadyProgress`.
    bool allowSceneActivation = true;

    float Progress() const { return progress_; }
    bool IsDone() const { return progress_ >= 1; }

private:
    friend class SceneLoader;

    float progress_ = 0;
};

/// The game's scenes, of which one is open at a time, and searches through what is in it.
namespace Scenes {

/// Raised with a scene's name after its objects were created and before they start.
inline StaticEvent<const std::string&> Loaded;
/// Raised with a scene's name after its objects were destroyed.
inline StaticEvent<const std::string&> Unloaded;

/// A scene's build index is its place in the order of registering.
void Register(std::string name, SceneRecipe recipe);
int Count();
bool Exists(std::string_view name);
const std::string& NameAt(int buildIndex);
const std::string& ActiveName();
int ActiveIndex();

/// At the end of this frame, destroys the open scene and then builds the new one. An unknown name fails.
void Load(std::string_view name);
void Load(int buildIndex);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

/// The root objects of the open scene and those kept across scenes, in order.
const std::vector<SceneObject*>& Roots();

SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
/// The first active object of that name.
SceneObject* FindNamed(std::string_view name);

/// The first component of a type or interface. This walks the whole scene: keep the result.
template <class T>
T* Find(Search search = Search::ActiveOnly) {
    for (const SceneObject* root : Roots()) {
        if (T* found = root->IsCoveredBy(search) ? root->FindInChildren<T>(search) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
        if (root->IsCoveredBy(search)) {
            root->AppendAllInChildren(found, search);
        }
    }
    return found;
}

}  // namespace Scenes

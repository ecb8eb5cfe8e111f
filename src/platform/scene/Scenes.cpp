/*
 * Passes scene registering, lookup and loading on to the SceneLoader service, and searches the
 * objects under the current World's roots. The tag and name searches go depth first, testing an
 * object before its children, and skip an inactive object together with all that is below it.
 */
#include "platform/scene/Scenes.hpp"

#include "platform/core/Services.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/scene/World.hpp"

SceneObject& Scene::Add(std::string name) {
    // A held object without a parent: World::BuildScene clears the hold once the recipe has
    // returned, going through roots_ in the order of adding.
    return *roots_.emplace_back(World::Current().CreateHeld(std::move(name), nullptr));
}

namespace Scenes {
namespace {

SceneLoader& Loader() {
    return Services::Get<SceneLoader>();
}

template <class Predicate>
void CollectActive(const std::vector<SceneObject*>& objects, Predicate isWanted, std::vector<SceneObject*>& found) {
    for (SceneObject* object : objects) {
        if (object->IsActiveSelf()) {
            if (isWanted(*object)) {
                found.push_back(object);
            }
            // Only active objects are entered, so testing IsActiveSelf at each level covers the
            // whole chain of parents. A match does not end the descent.
            CollectActive(object->Children(), isWanted, found);
        }
    }
}

template <class Predicate>
SceneObject* FirstActive(const std::vector<SceneObject*>& objects, Predicate isWanted) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveSelf()) {
            continue;
        }
        // With roots A and B, where B and A's child C both match, C is found first.
        if (SceneObject* found = isWanted(*object) ? object : FirstActive(object->Children(), isWanted)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void Register(std::string name, SceneRecipe recipe) {
    Loader().Register(std::move(name), std::move(recipe));
}

int Count() {
    return Loader().Count();
}

bool Exists(std::string_view name) {
    return Loader().IndexOf(name) >= 0;
}

const std::string& NameAt(int buildIndex) {
    return Loader().NameAt(buildIndex);
}

const std::string& ActiveName() {
    // Static because a reference to it is returned and has to outlive the call.
    static const std::string none;
    return ActiveIndex() < 0 ? none : NameAt(ActiveIndex());
}

int ActiveIndex() {
    return Loader().ActiveIndex();
}

void Load(std::string_view name) {
    // The load's handle is dropped, so unlike with LoadAsync the caller cannot hold this load
    // back.
    Loader().Request(name, SceneLoad::kReadyProgress);
}

void Load(int buildIndex) {
    Load(NameAt(buildIndex));
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) {
    return Loader().Request(name, 0);
}

const std::vector<SceneObject*>& Roots() {
    return World::Current().Roots();
}

SceneObject* FindWithTag(std::string_view tag) {
    return FirstActive(Roots(), [tag](const SceneObject& object) { return object.Tag() == tag; });
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    CollectActive(Roots(), [tag](const SceneObject& object) { return object.Tag() == tag; }, found);
    return found;
}

SceneObject* FindNamed(std::string_view name) {
    return FirstActive(Roots(), [name](const SceneObject& object) { return object.Name() == name; });
}

}  // namespace Scenes

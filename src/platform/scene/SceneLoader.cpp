/*
 * Keeps the registered scenes in order, with the index as their identity, and replaces one scene
 * by another. Requests wait in a list that is advanced once per frame; when one is ready, its
 * scene is opened and all the requests are finished together.
 */
#include "platform/scene/SceneLoader.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Lists.hpp"
#include "platform/scene/World.hpp"

namespace {

constexpr float kProgressPerFrame = 0.3f;

}  // namespace

void SceneLoader::Register(std::string name, SceneRecipe recipe) {
    if (const int index = IndexOf(name); index >= 0) {
        // Registering a name again replaces its recipe and keeps its index, so indices already
        // handed out stay valid.
        scenes_[index].recipe = std::move(recipe);
    } else {
        scenes_.push_back({std::move(name), std::move(recipe)});
    }
}

int SceneLoader::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(scenes_, name, &Entry::name);
    return found == scenes_.end() ? -1 : static_cast<int>(found - scenes_.begin());
}

const std::string& SceneLoader::NameAt(int index) const {
    if (!Lists::HasIndex(scenes_, index)) {
        Fail("There is no scene with the build index {}", index);
    }
    return scenes_[index].name;
}

std::shared_ptr<SceneLoad> SceneLoader::Request(std::string_view name, float initialProgress) {
    const int index = IndexOf(name);
    if (index < 0) {
        Fail("There is no scene named \"{}\"", name);
    }
    auto load = std::make_shared<SceneLoad>();
    load->progress_ = initialProgress;
    pending_.push_back({index, load});
    return load;
}

void SceneLoader::Advance() {
    int readyIndex = -1;
    for (const auto& [index, load] : pending_) {
        // Progress is tested before it is raised, so a load that becomes ready in this call opens
        // in the next one at the earliest.
        if (load->progress_ >= SceneLoad::kReadyProgress && load->allowSceneActivation) {
            readyIndex = index;
        }
        load->progress_ = std::min(load->progress_ + kProgressPerFrame, SceneLoad::kReadyProgress);
    }
    if (readyIndex < 0) {
        return;
    }
    // The latest ready request wins. The others were made by a scene that is about to go.
    for (const PendingLoad& request : std::exchange(pending_, {})) {
        request.load->progress_ = 1;
    }
    Open(readyIndex);
}

void SceneLoader::Open(int index) {
    // This rejects a bad index before anything is destroyed. The name is a copy, because
    // registering a scene during the callbacks could move the entries.
    const std::string name = NameAt(index);
    const auto where = [&] { return "Opening the scene " + name; };
    World& world = World::Current();
    if (activeIndex_ >= 0) {
        world.DestroySceneObjects();
        Failures::Guard([&] { Scenes::Unloaded.Raise(NameAt(activeIndex_)); }, where);
    }
    activeIndex_ = index;
    Failures::Guard([&] { world.BuildScene(scenes_[index].recipe); }, where);
    Failures::Guard([&] { Scenes::Loaded.Raise(name); }, where);
}

/*
 * Owns the run's assets and finds them by name. One list holds every asset, and two maps lead from
 * names to shared assets and to published loaders, which a load tries first.
 */
#include "platform/scene/Assets.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/RunState.hpp"
#include "platform/core/TypeName.hpp"

#include <map>
#include <vector>

namespace {

struct Library {
    std::vector<std::unique_ptr<Asset>> owned;
    std::map<std::string, Asset*, std::less<>> defined;
    std::map<std::string, std::function<Referent&()>, std::less<>> published;
};

RunState<Library> library;

}  // namespace

Asset* Assets::Find(std::string_view name) {
    const auto found = library->defined.find(name);
    return found == library->defined.end() ? nullptr : found->second;
}

Asset& Assets::Keep(std::unique_ptr<Asset> asset, std::string_view name, bool isShared) {
    asset->name_ = name;
    if (isShared) {
        // Entered before `Define` runs the definition, so that one which circles back finds this
        // asset instead of making a second.
        library->defined.emplace(name, asset.get());
    }
    return *library->owned.emplace_back(std::move(asset));
}

void Assets::PublishLoader(std::string_view name, std::function<Referent&()> loader) {
    library->published.insert_or_assign(std::string(name), std::move(loader));
}

// A published loader runs anew on each load; null means that neither map knows the name.
Referent* Assets::LoadAny(std::string_view name) {
    const auto loader = library->published.find(name);
    return loader == library->published.end() ? Find(name) : &loader->second();
}

void Assets::FailForMissing(std::string_view name, const std::type_info& type) {
    Fail("There is no {} named \"{}\"", TypeName(type), name);
}

// Does nothing for an asset that isn't in the list.
void Assets::Release(const Asset& asset) {
    auto& owned = library->owned;
    const auto found = std::ranges::find(owned, &asset, &std::unique_ptr<Asset>::get);
    if (found != owned.end()) {
        // Out of the list first: an asset may release others as it goes.
        const std::unique_ptr<Asset> released = std::move(*found);
        owned.erase(found);
    }
}

// Names go first, so that no lookup finds an asset that is already gone. The newest asset dies
// first, each one off the list before its destructor runs.
void Assets::ReleaseAll() {
    library->defined.clear();
    library->published.clear();
    while (!library->owned.empty()) {
        const std::unique_ptr<Asset> last = std::move(library->owned.back());
        library->owned.pop_back();
    }
}

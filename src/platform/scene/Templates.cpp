/*
 * Forwards template calls to the current World, and matches components between objects by their
 * place in the component list.
 */
#include "platform/scene/Templates.hpp"

#include "platform/core/Lists.hpp"
#include "platform/scene/World.hpp"

SceneObject& DefineTemplate(std::string_view name, const Recipe& recipe) {
    return World::Current().DefineTemplate(name, recipe);
}

std::vector<SceneObject*> DefinedTemplates() {
    return World::Current().Templates();
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Recipe& configure) {
    return World::Current().Instantiate(original, parent, configure);
}

Component& CounterpartOf(const Component& original, const SceneObject& instance) {
    // This relies on both objects listing their components in the same order, as one recipe gives
    // them; at() throws when the instance has too few.
    const int index = Lists::IndexOf(original.Object().Components(), &original);
    return *instance.Components().at(static_cast<std::size_t>(index));
}

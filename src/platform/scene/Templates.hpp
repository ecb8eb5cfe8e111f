#pragma once

#include "platform/scene/Component.hpp"

// A template is a recipe plus one inert prototype built from it. The prototype runs no steps, but it can be read and
// called, so a field that holds a template is an ordinary `Ref` to the prototype or to one of its root's components:
//
//     Lamp& LampTemplate() { return DefineTemplate<Lamp>("Lamp", BuildLamp); }      // in content
//     Lamp& lamp = Instantiate(*lampTemplate, &Object());                          // in the game
//
// Instantiating runs the recipe again; nothing is copied. To make one instance differ, pass a `configure` function,
// which runs after the recipe and before any step.

/// The run's template of this name; the recipe builds its prototype on the first call.
SceneObject& DefineTemplate(std::string_view name, const Recipe& recipe);

template <class T>
T& DefineTemplate(std::string_view name, const Recipe& recipe) {
    return DefineTemplate(name, recipe).Get<T>();
}

/// The prototypes of the templates that this run has defined so far, in the order of their names.
std::vector<SceneObject*> DefinedTemplates();

/// A new instance of a template, or of the template that `original` is an instance of. It has the pose that the recipe
/// gives it, local to `parent`.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr, const Recipe& configure = {});

/// The component of `instance` that stands where `original` stands on its own object.
Component& CounterpartOf(const Component& original, const SceneObject& instance);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr,
               const std::type_identity_t<std::function<void(T&)>>& configure = {}) {
    T* counterpart = nullptr;
    Instantiate(original.Component::Object(), parent, [&](SceneObject& instance) {
        counterpart = &dynamic_cast<T&>(CounterpartOf(original, instance));
        if (configure) {
            configure(*counterpart);
        }
    });
    return *counterpart;
}

/*
 * Empties a scene object before new content is put into it.
 */
#include "home/views/Children.hpp"

#include "platform/scene/Scenes.hpp"

void DestroyChildren(SceneObject& parent) {
    // Walks a copy, because destroying a child changes the parent's own list.
    for (SceneObject* child : std::vector(parent.Children())) {
        child->DestroyImmediately();
    }
}

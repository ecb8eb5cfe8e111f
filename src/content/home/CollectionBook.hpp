#pragma once

class Scene;
class SceneObject;

void AddCollectionBook(SceneObject& menus);
/// The fanfare for an item that is made for the first time.
void AddDiscoveryDisplay(Scene& scene);

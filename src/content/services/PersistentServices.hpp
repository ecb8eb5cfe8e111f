#pragma once

class Scene;

/// Adds the services that last for the whole run: analytics, the backend's clients, the player record's bookkeeping and
/// the reminders. Add them before anything else, so that they are up when the rest of the scene starts. In a later
/// scene the copies remove themselves.
void AddPersistentServices(Scene& scene);

/// Subscribes what the services do around the loading of the first scene.
void RegisterServiceLoadHooks();

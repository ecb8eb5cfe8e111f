#pragma once

/// Tells a new run about the game: its scenes, the assets that are loaded by name, and the load hooks.
void RegisterContent();

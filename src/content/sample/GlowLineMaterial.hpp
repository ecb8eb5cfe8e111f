#pragma once

class Material;

/// The gleam that a `GlowLine` sweeps over a mesh: a soft band of warm light, added to what lies below, laid across the
/// object's rectangle on the screen ("_ScreenBound") and moved by the offset of "_GlowTex". It draws nothing while
/// the rectangle is empty, and nothing outside it.
Material& GlowLineMaterial();

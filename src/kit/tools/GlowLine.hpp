#pragma once

#include "platform/core/Routine.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class Material;
class MeshRenderer;
struct BoundingBox;

namespace Kit {

/// A gleam that sweeps across an object, corner to corner, as on a prize or a chest that wants opening. While this is
/// enabled a glow material is drawn over the object's meshes; it shows nothing until `Glow` gives it the object's
/// place on the screen and moves its glow texture across it.
///
/// The glow material is the one named "GlowLine". It reads the vector "_ScreenBound", the object's rectangle on the
/// screen in viewport units (left, right, bottom, top), which is all zero while no sweep runs, and the texture
/// "_GlowTex", whose offset runs from (1, -1) to (-1, 1) over a sweep.
class GlowLine : public Component {
public:
    static constexpr const char* kMaterialName = "GlowLine";

    /// Also the meshes of all the children, else only this object's own.
    bool IncludeChildren = false;
    /// Of one sweep, in seconds.
    float Duration = 1;
    /// Found when this is created.
    std::vector<Ref<MeshRenderer>> renderers;
    EndOfFrame FrameWait;
    /// This object's own copy of the glow material.
    Ref<Material> Glowmat;

    /// Starts a sweep. Sweeps may overlap; the first to end clears the rectangle.
    void Glow();
    /// Where the main camera sees a box of the world: the least and greatest x, then y, of its corners in viewport
    /// units. All zero without a main camera.
    Vector4 GetScreenBound(const BoundingBox& bounds) const;

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleFrame() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

private:
    Routine Sweep();
};

}  // namespace Kit

#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Roster.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

class RenderTexture;

/// An orthographic view along its object's forward axis. Nothing is too near or too far for it.
///
/// A viewport point runs from 0,0 at the bottom left of the view to 1,1, and a screen point is the same in pixels of
/// the target. The z of either is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";
    static constexpr std::uint32_t kAllLayers = ~0U;

    /// The active camera whose object carries `kMainTag`, if any.
    static Camera* Main();

    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    int depth = 0;               ///< Lower ones draw first; those with a target texture draw before all others.
    std::uint32_t cullingMask = kAllLayers;               ///< A bit for each object layer that it sees.
    std::optional<Color> background = Color{0, 0, 0, 1};  ///< With none it draws over the cameras before it.
    Ref<RenderTexture> targetTexture;                     ///< With none it draws to the screen.

    Vector2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    /// Width and height of the view, in world units.
    Vector2 ViewSize() const;
    bool Sees(const SceneObject& object) const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Takes x and y to -1..1 across the view, and z to the distance in front of the camera.
    Matrix4 WorldToClip() const;

    void HandleEnabled() override { seat_.Take(); }
    void HandleDisabled() override { seat_.Leave(); }

private:
    /// What the view depends on.
    struct Pose {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        Vector2 viewSize{0, 0};
        bool operator==(const Pose&) const = default;
    };

    // Asked for by every picture that the pointer is tested against, so the last one is kept.
    mutable std::optional<Pose> worldToClipFor_;
    mutable Matrix4 worldToClip_{1};
    Roster<Camera>::Seat seat_{*this};
};

/// Makes the object a camera that looks at its parent's origin from ten units away.
Camera& AttachCamera(SceneObject& object, float orthographicSize);
Camera& AttachMainCamera(SceneObject& object, float orthographicSize);

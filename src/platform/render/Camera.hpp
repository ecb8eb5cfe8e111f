#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Roster.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

class RenderTexture;

/// A view along its object's forward axis: orthographic, where nothing is too near or too far for it, or in
/// perspective, where it sees only what lies between its near and far planes.
///
/// A viewport point runs from 0,0 at the bottom left of the view to 1,1, and a screen point is the same in pixels of
/// the target. The z of either is the distance in front of the camera, along its forward axis.
///
///     Camera& camera = AttachPerspectiveCamera(cameraObject, 50);  // degrees from the bottom of the view to its top
///     camera.Object().SetPosition({0, 6, -9});
///     camera.Object().SetRotation(Math::LookRotation(target - camera.Object().Position()));
///     const Ray tap = camera.ScreenPointToRay(Input::PointerPosition());
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";
    static constexpr std::uint32_t kAllLayers = ~0U;

    /// The active camera whose object carries `kMainTag`, if any.
    static Camera* Main();

    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    float fieldOfView = 60;      ///< In perspective: the angle from the bottom of the view to its top, in degrees.
    /// In perspective, what lies nearer or farther than these is not seen. An orthographic view keeps them only for
    /// the depth of lit meshes.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int depth = 0;  ///< Lower ones draw first; those with a target texture draw before all others.
    std::uint32_t cullingMask = kAllLayers;               ///< A bit for each object layer that it sees.
    std::optional<Color> background = Color{0, 0, 0, 1};  ///< With none it draws over the cameras before it.
    Ref<RenderTexture> targetTexture;                     ///< With none it draws to the screen.

    Vector2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    /// Width and height of the view, in world units; in perspective, at a distance of one in front of the camera.
    Vector2 ViewSize() const;
    /// Width and height of the view at a distance in front of the camera.
    Vector2 ViewSizeAt(float distance) const;
    bool Sees(const SceneObject& object) const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// From the camera's position, or in perspective from its near plane, through the point; its direction has a length
    /// of one.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Orthographic: takes x and y to -1..1 across the view, and z to the distance in front of the camera. In
    /// perspective: takes the world to homogeneous clip space, where x, y and z divided by w run from -1 to 1 between
    /// the edges of the view and from the near plane to the far one, and w is the distance in front of the camera.
    Matrix4 WorldToClip() const;
    /// The same, but with z of -1 to 1 from the near plane to the far one in an orthographic view too, as a depth
    /// buffer needs.
    Matrix4 WorldToDepthClip() const;

    void HandleEnabled() override { seat_.Take(); }
    void HandleDisabled() override { seat_.Leave(); }

private:
    /// What the view depends on.
    struct Pose {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        Vector2 viewSize{0, 0};
        bool orthographic = true;
        float nearClipPlane = 0;
        float farClipPlane = 0;
        bool operator==(const Pose&) const = default;
    };

    // Asked for by every picture that the pointer is tested against, so the last one is kept.
    Pose CurrentPose() const;
    /// Takes the world to the camera's own space, where it looks along z.
    static Matrix4 WorldToView(const Pose& pose);

    mutable std::optional<Pose> worldToClipFor_;
    mutable Matrix4 worldToClip_{1};
    Roster<Camera>::Seat seat_{*this};
};

/// Makes the object a camera that looks at its parent's origin from ten units away.
Camera& AttachCamera(SceneObject& object, float orthographicSize);
Camera& AttachMainCamera(SceneObject& object, float orthographicSize);
/// Makes the object a camera that sees in perspective, with this field of view in degrees. It stays where it is.
Camera& AttachPerspectiveCamera(SceneObject& object, float fieldOfView);

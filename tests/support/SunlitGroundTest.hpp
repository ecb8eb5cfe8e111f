#pragma once

#include "content/theme/Theme.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Sun.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/PixelTest.hpp"

/// A patch of sunlit ground, `world`, on a portrait screen, seen by a camera from above and in front as the sample's
/// scenes see theirs. Each fixture places the camera with `LookFrom`.
class SunlitGroundTest : public PixelTest {
protected:
    explicit SunlitGroundTest(float groundSide = 30) {
        Screen::SetSize(540, 960);
        cameraObject.SetTag(std::string(Camera::kMainTag));
        camera.background = Theme::kCream * 0.6f + Theme::kTurquoise * 0.4f;
        sunlight.SetRotation(Math::Euler({50, -35, 0}));
        sun.color = Theme::kSunlight;
        sun.intensity = 0.7f;
        sun.ambient = Color{0.45f, 0.5f, 0.5f, 1};
        auto& ground = world.Add<MeshRenderer>();
        ground.mesh = Mesh().Append(MeshShapes::Plane({groundSide, groundSide}, static_cast<int>(groundSide / 5)),
                                    Theme::kCream * 0.55f + Theme::kFadedInk * 0.45f);
        ground.SetSharedMaterial(Material::Lit());
    }

    void LookFrom(Vector3 position, Vector3 along) {
        cameraObject.SetPosition(position);
        cameraObject.SetRotation(Math::LookRotation(along));
    }

    SceneObject& cameraObject = SceneObject::Create("Camera");
    Camera& camera = AttachPerspectiveCamera(cameraObject, 55);
    SceneObject& sunlight = SceneObject::Create("Sun");
    Sun& sun = sunlight.Add<Sun>();
    SceneObject& world = SceneObject::Create("World");
};

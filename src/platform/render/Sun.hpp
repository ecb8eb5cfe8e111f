#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Roster.hpp"
#include "platform/scene/Component.hpp"

/// The light that lit materials are shaded by: it shines along its object's forward axis, and the ambient colour
/// lights every face, a little less those that look down. A scene without a sun is lit from above and behind the
/// viewer's left shoulder.
///
///     SceneObject& sunlight = scene.AddChild("Sun");
///     sunlight.SetRotation(Math::Euler({50, -30, 0}));
///     sunlight.Add<Sun>().ambient = Palette::kSky * 0.5f;
class Sun : public Component {
public:
    /// What lights the scene: its enabled sun (a scene has one at most), or the default light where there is none.
    struct Light {
        Vector3 direction{0, -1, 0};  ///< Which way it shines, with a length of one.
        Color color{1, 1, 1, 1};
        Color ambient{0, 0, 0, 1};
    };

    static Light Current();

    Color color{1.0f, 0.96f, 0.88f, 1};
    Color ambient{0.42f, 0.45f, 0.5f, 1};
    float intensity = 0.75f;  ///< Multiplies `color`.

    void HandleEnabled() override { seat_.Take(); }
    void HandleDisabled() override { seat_.Leave(); }

private:
    Roster<Sun>::Seat seat_{*this};
};

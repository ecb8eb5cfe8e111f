#pragma once

#include "framework/placement/Equalizer.hpp"

class Text;
struct TextMesh;

/// Bends the text of its object clockwise round a circle, with the text's pivot upright at the top.
class CircularText : public Component, public IAnimationListener {
public:
    using Equalizer = DrelkAssets::Utilities::Equalizer;

    float radius = 10;
    /// Of the centre, in radii.
    Vector2 relativeOffset;
    /// Of the centre, in the text's units.
    Vector2 offset;
    // Optional; each is read along the text, from its first character to its last.
    Ref<Equalizer> xRelativeOffsetEqualizer;
    Ref<Equalizer> yRelativeOffsetEqualizer;
    Ref<Equalizer> scaleEqualizer;

    /// Call it after changing a setting; a clip that drives one does.
    void OnCurvePropertyChanged();
    void UpdateTextCurve(TextMesh& textInfo);
    Matrix4 ComputeTransformationMatrix(Vector3 charMidBaselinePos, const TextMesh& textInfo, int charIdx,
                                        Vector2 charRelativeOffset, Vector3 scale) const;

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleAnimated() override { OnCurvePropertyChanged(); }

private:
    void BendCharacter(TextMesh& textInfo, int index);
    void ReconnectEqualizers();
    void OnEqualizerValueChanged();

    Ref<Text> m_TextComponent;
    std::vector<Ref<Equalizer>> connectedEqualizers;
};

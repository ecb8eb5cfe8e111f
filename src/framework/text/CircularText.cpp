/*
 * Moves the corners of a text's mesh before it is rendered, so that straight lines follow a
 * circle. The text's PreRender event leads to UpdateTextCurve, which bends each visible character
 * as a rigid piece with a matrix of its own. A changed setting or equalizer only asks for a mesh
 * rebuild. The subscriptions to equalizers are recorded in connectedEqualizers, so that they can
 * be undone after the fields have changed.
 */
#include "framework/text/CircularText.hpp"

#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/Text.hpp"

namespace {

// Takes the widest extent over all glyphs of a character, with corner 0 as the left edge and
// corner 2 as the right. Edges at 2 and 6 give 4. The span must not be empty.
float MiddleOf(std::span<const TextMesh::Glyph> glyphs) {
    float left = glyphs.front().corners[0].x;
    float right = glyphs.front().corners[2].x;
    for (const TextMesh::Glyph& glyph : glyphs) {
        left = std::min(left, glyph.corners[0].x);
        right = std::max(right, glyph.corners[2].x);
    }
    return (left + right) / 2;
}

}  // namespace

void CircularText::HandleCreated() {
    m_TextComponent = Object().Get<Text>();
    ReconnectEqualizers();
}

void CircularText::HandleEnabled() {
    m_TextComponent->PreRender.Add(*this, &CircularText::UpdateTextCurve);
    ReconnectEqualizers();
    OnCurvePropertyChanged();
}

void CircularText::HandleDisabled() {
    if (m_TextComponent) {
        m_TextComponent->PreRender.Remove(*this, &CircularText::UpdateTextCurve);
    }
}

void CircularText::OnCurvePropertyChanged() {
    if (m_TextComponent) {
        m_TextComponent->RebuildMesh();
    }
}

void CircularText::OnEqualizerValueChanged() {
    Log::Info("OnEqualizerValueChanged");
    OnCurvePropertyChanged();
}

void CircularText::ReconnectEqualizers() {
    // This goes by the recorded list, not the fields, which may name other equalizers by now.
    // Empty references are simply dropped.
    for (; !connectedEqualizers.empty(); connectedEqualizers.pop_back()) {
        if (const Ref<Equalizer>& equalizer = connectedEqualizers.back()) {
            equalizer->onValueChanged.Remove(*this, &CircularText::OnEqualizerValueChanged);
        }
        Log::Info("Disconnected equalizer");
    }
    for (const Ref<Equalizer>& equalizer : {xRelativeOffsetEqualizer, yRelativeOffsetEqualizer, scaleEqualizer}) {
        // The same equalizer may fill several fields, but must be subscribed to only once.
        if (equalizer && Lists::AddUnique(connectedEqualizers, equalizer)) {
            equalizer->onValueChanged.Add(*this, &CircularText::OnEqualizerValueChanged);
            Log::Info("Connected to equalizer");
        }
    }
}

void CircularText::UpdateTextCurve(TextMesh& textInfo) {
    for (int i = 0; i < textInfo.CharacterCount(); ++i) {
        if (textInfo.characters[i].IsVisible()) {
            BendCharacter(textInfo, i);
        }
    }
}

void CircularText::BendCharacter(TextMesh& textInfo, int index) {
    // In a text of 4 characters, the last one reads its equalizers at 3 / 4 = 0.75.
    const float along = static_cast<float>(index) / static_cast<float>(textInfo.CharacterCount());
    const auto read = [along](const Ref<Equalizer>& equalizer, float fallback) {
        return equalizer ? equalizer->GetValue(along) : fallback;
    };
    const Vector2 shift(read(xRelativeOffsetEqualizer, 0), read(yRelativeOffsetEqualizer, 0));
    const Vector3 scale(read(scaleEqualizer, 1));

    const std::span<TextMesh::Glyph> glyphs = textInfo.GlyphsOf(index);
    // The character turns and scales about the middle of its baseline. The corners are taken
    // relative to that point, and the matrix then carries it to its place on the circle, so it is
    // not added back afterwards.
    const Vector3 midBaseline(MiddleOf(glyphs), textInfo.characters[index].baseline, 0);
    const Matrix4 matrix = ComputeTransformationMatrix(midBaseline, textInfo, index, relativeOffset + shift, scale);
    for (TextMesh::Glyph& glyph : glyphs) {
        for (Vector3& corner : glyph.corners) {
            corner = Vector3(matrix * Vector4(corner - midBaseline, 1));
        }
    }
}

Matrix4 CircularText::ComputeTransformationMatrix(Vector3 charMidBaselinePos, const TextMesh& textInfo, int charIdx,
                                                  Vector2 charRelativeOffset, Vector3 scale) const {
    // A higher baseline lies farther out: a radius of 10 and a baseline of 2 give 12.
    const float lineRadius = radius + textInfo.characters.at(charIdx).baseline;
    // The distance along the line becomes arc length, so an x of 6 on a radius of 12 gives 0.5.
    // The test avoids a division by zero.
    const float clockwise = lineRadius == 0 ? 0 : charMidBaselinePos.x / lineRadius;  // In radians from the top.
    // Scaled by the plain radius, so that a character's baseline does not move the centre.
    const Vector2 centre = charRelativeOffset * radius + offset;
    // Sine for x and cosine for y measure the angle from the top: at 0 the point is straight above
    // the centre.
    const Vector2 position = centre + Vector2(std::sin(clockwise), std::cos(clockwise)) * lineRadius;
    return Math::Compose({position, 0}, Math::RotationZ(-clockwise * Math::kRadiansToDegrees), scale);
}

/*
 * Carries a text through cached stages: wording to layout, layout to placement, placement to mesh,
 * and mesh to the vertices of up to three drawn layers. Each stage first brings the one before it
 * up to date, then compares its inputs with those it was last made from. A stage that is remade
 * clears the record of the next, so public fields can change freely without notifying anyone.
 * `meshVersion_` tells the layers and the remembered look that the mesh may have changed.
 */
#include "platform/text/Text.hpp"

#include "platform/core/Services.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/text/Font.hpp"
#include "platform/text/GlyphAtlas.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/ui/Canvas.hpp"

namespace {

constexpr float kFieldEdge = 0.5f;
/// Nearer to the end of a distance field than this, the corners of a glyph's quad would show.
constexpr float kLowestEdge = 0.07f;

/// In ems above the baseline. The gradient spans whole quads, margins included, or joined letters would show a seam.
constexpr float kGradientFoot = -0.45f;
constexpr float kGradientHead = 0.95f;

/// In the order of `TextMesh::Glyph`.
constexpr std::array<Vector2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

constexpr float kWorldTextUnitsPerUnit = 100;

}  // namespace

Text::Text(std::string shown, float fontSize) : Text() {
    text = std::move(shown);
    format.fontSize = fontSize;
}

// A look without a font keeps the present one, while the effects are replaced in any case.
void Text::SetLook(const TextLook& look) {
    if (look.font) {
        font = look.font;
    }
    effects = look.effects;
}

const Font& Text::UsedFont() const {
    return font ? *font : Font::Default();
}

// Gives the layout for the present wording. Remaking it clears `setting_`, which makes `Placement`
// place again, which in turn clears `inking_` and so has the mesh rebuilt.
const TextLayout& Text::Measured() {
    const bool hasPersianDigits = localDigits && Localization::UsesPersianDigits();
    if (layout_ && wording_.text == text && wording_.font == font.Get() && wording_.isRightToLeft == isRightToLeft &&
        wording_.hasPersianDigits == hasPersianDigits) {
        return *layout_;
    }
    wording_ = {text, font.Get(), isRightToLeft, hasPersianDigits};
    marked_ = MarkedText::Parse(text);
    // Digits are exchanged before the layout is made, so that widths are measured with the digits
    // that are shown.
    if (hasPersianDigits) {
        Unicode::UsePersianDigits(marked_.characters);
    }
    measurement_.reset();
    setting_.reset();
    return layout_.emplace(UsedFont(), marked_.characters, isRightToLeft);
}

std::string Text::ShownText() {
    Measured();
    return Unicode::Encode(marked_.characters);
}

float Text::PreferredSize(Axis axis) {
    const TextLayout& layout = Measured();
    const float width = Rect().Width();
    if (!measurement_ || measurement_->format != format || measurement_->width != width) {
        // A wrapping width of 0 measures the text unwrapped; the height comes from a second
        // measurement at the real width.
        measurement_ = {format, width, {layout.Measure(format, 0).x, layout.Measure(format, width).y}};
    }
    return measurement_->size[axis];
}

const PlacedText& Text::Placement() {
    const TextLayout& layout = Measured();
    const Setting setting{format, Rect().Bounds()};
    if (setting_ != setting) {
        setting_ = setting;
        placed_ = layout.Place(format, setting.bounds.size);
        inking_.reset();
    }
    return placed_;
}

// The mesh is brought up to date first, or the next draw could rebuild it over the caller's
// changes. The raised version then makes the layers take those changes in, so each call costs a
// remake of the layers.
TextMesh& Text::Mesh() {
    PresentMesh();
    // Whoever asks may change it.
    ++meshVersion_;
    return mesh_;
}

const TextMesh& Text::PresentMesh() {
    Placement();
    // An empty `inking_` differs from any value, so a new placement always lands here. Alpha is no
    // part of the inking: fading a text does not rebuild its mesh.
    if (inking_ != PresentInking()) {
        RebuildMesh();
    }
    return mesh_;
}

void Text::RebuildMesh() {
    const PlacedText& placed = Placement();
    // Noted before the loop because `AddGlyph` reads its colour.
    inking_ = PresentInking();
    ++meshVersion_;
    mesh_.glyphs.clear();
    // One entry for each character, even those that get no quad, so that `AddGlyph` can index by
    // character.
    mesh_.characters.assign(marked_.characters.size(), {});
    for (const PlacedText::Glyph& glyph : placed.glyphs) {
        AddGlyph(glyph);
    }
    PreRender.Raise(mesh_);
}

void Text::AddGlyph(const PlacedText::Glyph& glyph) {
    const GlyphAtlas::Entry& entry = Services::Get<GlyphAtlas>().Find(*glyph.typeface, glyph.index);
    // A glyph without width adds no quad; a character with no other glyph keeps a count of 0.
    if (entry.bounds.size.x == 0) {
        return;
    }
    const Vector2 boxCorner = setting_->bounds.min;
    TextMesh::Character& character = mesh_.characters[glyph.character];
    // The first quad of a character fixes its index, taken before the quad is appended, and the
    // baseline that the gradient is measured from.
    if (character.glyphCount++ == 0) {
        character.firstGlyph = static_cast<int>(mesh_.glyphs.size());
        character.baseline = boxCorner.y + placed_.lines[glyph.line].baseline;
    }

    // A colour tag wins over the component's own colour.
    const Color ink = marked_.colors[glyph.character].value_or(inking_->color);
    TextMesh::Glyph& quad = mesh_.glyphs.emplace_back(TextMesh::Glyph{.uv = entry.uv});
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Vector2 inEms = entry.bounds.min + entry.bounds.size * kCorners[i];
        const Vector2 point = boxCorner + glyph.origin + inEms * placed_.fontSize;
        // Height in ems above the baseline. On the baseline it is 0, which lies 0.45 / 1.4, or
        // about 0.32, of the way from `footTint` to white.
        const float height = (point.y - character.baseline) / placed_.fontSize;
        quad.corners[i] = Vector3(point, 0);
        quad.colors[i] =
            ink * Math::Lerp(effects.footTint, Color::White(), Math::InverseLerp(kGradientFoot, kGradientHead, height));
    }
}

void Text::Draw(DrawList& list, const Matrix4& place, float opacity) {
    opacity *= color.a;
    if (opacity <= 0 || PresentMesh().glyphs.empty()) {
        return;
    }
    // Whole layers go one after another, or each letter's outline would cut into the letter that it joins. The lower
    // ones fade sooner, so that they do not darken a half-transparent fill.
    const float outlineWidth = effects.outline.a > 0 ? effects.outlineWidth : 0;
    const float outerEdge = std::max(kFieldEdge - GlyphAtlas::FieldUnits(outlineWidth), kLowestEdge);
    if (effects.shadow.a > 0) {
        // The soft rim may not reach below `kLowestEdge`: with an outer edge of 0.3, softness
        // stops at 0.23.
        const float softness = std::min(GlyphAtlas::FieldUnits(effects.shadowSoftness), outerEdge - kLowestEdge);
        const Vector3 offset(effects.shadowOffset * placed_.fontSize, 0);
        // At an opacity of 0.5 the shadow gets 0.125, the outline 0.25 and the fill 0.5.
        DrawLayer(list, place, kShadow, {.position = offset, .color = effects.shadow, .extra = {outerEdge, softness}},
                  opacity * opacity * opacity);
    }
    if (outlineWidth > 0) {
        DrawLayer(list, place, kOutline, {.color = effects.outline, .extra = {outerEdge, 0}}, opacity * opacity);
    }
    DrawLayer(list, place, kFill, {.extra = {kFieldEdge, 0}}, opacity);
}

void Text::DrawLayer(DrawList& list, const Matrix4& place, LayerName name, const Vertex& pattern, float opacity) {
    Layer& layer = layers_[name];
    const bool isMade = layer.meshVersion == meshVersion_ && layer.offset == pattern.position &&
                        layer.color == pattern.color && layer.extra == pattern.extra;
    // The version 0 set below matches no mesh, since `meshVersion_` starts at 1 and only rises.
    if (!isMade) {
        // What it is made from is noted once it is made, so that a layer left half made is made again.
        layer.meshVersion = 0;
        layer.memo.Forget();
        layer.vertices.clear();
        for (const TextMesh::Glyph& glyph : mesh_.glyphs) {
            for (std::size_t i = 0; i < kCorners.size(); ++i) {
                const Color& ink = glyph.colors[i];
                // The vertical texture coordinate is flipped against the corner's. The fill keeps
                // the mesh's colours; the other layers use their own and take only the alpha from
                // the mesh.
                layer.vertices.push_back(
                    {.position = glyph.corners[i] + pattern.position,
                     .uv = glyph.uv.min + glyph.uv.size * Vector2(kCorners[i].x, 1 - kCorners[i].y),
                     .color = name == kFill ? ink : pattern.color.WithAlpha(pattern.color.a * ink.a),
                     .extra = pattern.extra});
            }
        }
        layer.meshVersion = meshVersion_;
        layer.offset = pattern.position;
        layer.color = pattern.color;
        layer.extra = pattern.extra;
    }
    // Opacity travels in the tint, not in the vertices, so a fade reuses the layer as it is.
    list.AddQuads(layer.vertices, place,
                  {.texture = &Services::Get<GlyphAtlas>().Page(),
                   .material = material.Get(),
                   .tint = Color::White().WithAlpha(opacity)},
                  &layer.memo);
}

Text::Look Text::PresentLook() {
    // Must come first: it may change both `placed_.fontSize` and `meshVersion_`, which are read
    // next.
    PresentMesh();
    return {PresentCommonLook(), effects, placed_.fontSize, meshVersion_, &Services::Get<GlyphAtlas>().Page()};
}

bool Text::DrawsAsRemembered() {
    return remembered_ == PresentLook();
}

void Text::RememberDrawing() {
    remembered_ = PresentLook();
}

// The rectangle is enlarged and the holder scaled down by the same factor: a box of 3 by 1 units
// is laid out as 300 by 100, then shown at 0.01.
Text& AddWorldText(SceneObject& parent, std::string name, Vector2 size, float fontSize, int sortingOrder) {
    SceneObject& holder = parent.AddChild(std::move(name));
    holder.Rect().SetSize(size * kWorldTextUnitsPerUnit);
    holder.SetLocalScale(1 / kWorldTextUnitsPerUnit);
    holder.Add<Canvas>(CanvasMode::World, sortingOrder).receivesPointer = false;
    return holder.Add<Text>("", fontSize);
}

#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/render/Vertex.hpp"
#include "platform/text/MarkedText.hpp"
#include "platform/text/TextLayout.hpp"
#include "platform/text/TextLook.hpp"
#include "platform/text/TextMesh.hpp"
#include "platform/ui/Graphic.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// Text in its object's rectangle, in any mix of Persian and English. All settings are plain fields that may change at
/// any time; the text is laid out again when it is next needed. `LocalizedText` fills it from a term.
///
///     auto& title = object.Add<Text>("Narenj", 72);
///     title.format.minFontSize = 40;
///     title.effects = {.outline = kNight, .shadow = kNight};
class Text : public Graphic {
public:
    /// UTF-8 in logical order: never shape or reverse it. It may hold `<color=#RRGGBB>` tags.
    std::string text;
    /// Size, shrinking, wrapping and alignment. It starts centred both ways, wrapping and not shrinking.
    TextFormat format;
    TextEffects effects;
    /// None is the default font.
    Ref<Font> font;
    /// A paragraph reads in the direction of its first letter. With this set, any Persian letter in it decides.
    bool isRightToLeft = false;
    /// Shows Persian digits while the language is Persian.
    bool localDigits = true;

    /// Raised with each newly built mesh before it is drawn, for handlers to bend or recolour.
    Event<TextMesh&> PreRender;

    Text() { raycastTarget = false; }
    explicit Text(std::string shown, float fontSize = TextFormat().fontSize);

    void SetText(std::string shown) { text = std::move(shown); }
    void SetLook(const TextLook& look);
    const Font& UsedFont() const;

    /// The characters that the player sees: without tags, and with the language's digits.
    std::string ShownText();
    /// Its lines and final size, from the bottom left corner of the rectangle.
    const PlacedText& Placement();
    /// Changes made through this last until the mesh is next built.
    TextMesh& Mesh();
    /// Builds the mesh now, and so raises `PreRender`.
    void RebuildMesh();

    /// The width of the unwrapped text, and its height when wrapped at the rectangle's width.
    float PreferredSize(Axis axis) override;
    void Draw(DrawList& list, const Matrix4& place, float opacity) override;
    bool DrawsAsRemembered() override;
    void RememberDrawing() override;

private:
    /// What it draws from, beyond its mesh.
    struct Look {
        CommonLook common;
        TextEffects effects;
        float fontSize;
        std::uint64_t meshVersion;
        const Texture* page;
        bool operator==(const Look&) const = default;
    };

    Look PresentLook();

    // What each stage was last made from.
    struct Wording {
        std::string text;
        const Font* font = nullptr;
        bool isRightToLeft = false;
        bool hasPersianDigits = false;
    };

    struct Setting {
        TextFormat format;
        Rectangle bounds;
        bool operator==(const Setting&) const = default;
    };

    struct Inking {
        Color color;
        Color footTint;
        bool operator==(const Inking&) const = default;
    };

    struct Measurement {
        TextFormat format;
        float width = 0;
        Vector2 size;
    };

    /// One of the layers that a text is drawn in, as it was last made.
    struct Layer {
        std::uint64_t meshVersion = 0;
        Vector3 offset;
        Color color;
        Vector2 extra;
        std::vector<Vertex> vertices;
        DrawList::Memo memo;
    };

    enum LayerName { kShadow, kOutline, kFill };

    const TextLayout& Measured();
    Inking PresentInking() const { return {color.WithAlpha(1), effects.footTint}; }
    /// The mesh, built again if it is out of date.
    const TextMesh& PresentMesh();
    void AddGlyph(const PlacedText::Glyph& glyph);
    void DrawLayer(DrawList& list, const Matrix4& place, LayerName name, const Vertex& pattern, float opacity);

    Wording wording_;
    MarkedText marked_;
    std::optional<TextLayout> layout_;
    std::optional<Measurement> measurement_;
    std::optional<Setting> setting_;
    PlacedText placed_;
    std::optional<Inking> inking_;
    TextMesh mesh_;
    /// Goes up whenever the mesh is built or handed out to be changed.
    std::uint64_t meshVersion_ = 1;
    std::array<Layer, 3> layers_;
    std::optional<Look> remembered_;
};

/// Adds a child that shows text among sprites, through a world canvas of its own. `size` is its box in world units;
/// its font size is in hundredths of a unit.
Text& AddWorldText(SceneObject& parent, std::string name, Vector2 size, float fontSize, int sortingOrder = 0);

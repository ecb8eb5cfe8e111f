#pragma once

#include "Common.hpp"

namespace bake {

/// One plain SVG document made from an authored picture.
struct SvgVariant {
    std::string suffix;  ///< Empty, or "_" and the variant's name; a twin adds "-" and its own.
    std::string svg;
};

/// Resolves the shorthand described in assets/art/README.md. `shared` is the content of the `_defs.svg` files in scope.
std::vector<SvgVariant> ExpandSvg(std::string source, std::string shared);

/// What the root element holds.
std::string_view SvgContent(std::string_view svg);

/// The value of an attribute of the first element called `element`.
std::string Attribute(std::string_view svg, std::string_view element, std::string_view name,
                      std::string_view fallback = "");

/// Replaces each stretch from `open` to `close` with what `replace` makes of the text between them.
std::string ReplaceBetween(std::string_view text, std::string_view open, std::string_view close,
                           const std::function<std::string(std::string_view)>& replace);

}  // namespace bake

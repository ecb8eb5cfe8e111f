/*
 * Turns one authored picture into plain SVG documents: one for each variant, and one more for each
 * pairing of a variant with a twin. ExpandSvg first strips the instructions out of the text,
 * gathering default values and raw declarations, and then puts the shared definitions inside the
 * root element. After that each variant resolves the same stripped text against its own copy of
 * the values: braces first, then conditions, then gradients. ReplaceBetween does the searching for
 * these steps, while their callbacks decide what each stretch becomes.
 */
#include "SvgTemplate.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace bake {

namespace {

struct GradientKind {
    std::string_view name;
    std::string_view element;
    std::string_view geometry;
};

// Coordinates left out take SVG's defaults, where a linear gradient runs from (0, 0) to (1, 0). So
// "across" needs none, "down" moves the end to (0, 1) and "slant" to (1, 1).
constexpr std::array<GradientKind, 5> kGradientKinds{{
    {"down", "linearGradient", R"(x2="0" y2="1")"},
    {"across", "linearGradient", ""},
    {"slant", "linearGradient", R"(y2="1")"},
    {"ball", "radialGradient", R"(cx=".42" cy=".38" r=".66" fx=".34" fy=".26")"},
    {"glow", "radialGradient", ""},
}};

/// How much faster a colour's weak channels darken than its strongest, which keeps shades from turning grey.
constexpr float kShadeRichness = 0.7f;

size_t RootTagEnd(std::string_view svg) {
    // Without "<svg" the inner search gives npos, from where the outer one finds nothing either,
    // so one check covers both failures.
    const size_t end = svg.find('>', svg.find("<svg"));
    if (end == svg.npos) {
        throw Error("no <svg> element");
    }
    return end;
}

std::array<float, 3> ParseColour(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // The length is tested before the first character is read. The parser must also stop exactly
    // at the end, so "#12g" is refused.
    if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw Error(fmt::format("cannot shade \"{}\": it is not #rgb or #rrggbb", text));
    }
    const unsigned bits = text.size() == 4 ? 4 : 8;
    const unsigned full = (1u << bits) - 1;
    // Place 0 is the lowest, blue. "#f80" has 4 bits a channel and a full value of 15, so it gives
    // 1, 8/15 and 0.
    const auto channel = [&](unsigned place) {
        return static_cast<float>(value >> (place * bits) & full) / static_cast<float>(full);
    };
    return {channel(2), channel(1), channel(0)};
}

std::string Shade(std::string_view colour, bool lighter, float amount) {
    const auto channels = ParseColour(colour);
    // The floor keeps black from dividing zero by zero below.
    const float strongest = std::max(std::ranges::max(channels), 0.001f);
    std::string shade = "#";
    for (const float channel : channels) {
        // The strongest channel has the exponent 1, a channel at zero 1.7. Darkening #ff8000 by
        // 0.5 halves red to 80 in hex but takes green to 32 instead of 40, which gives #803200.
        const float darker = channel * std::pow(1 - amount, 1 + kShadeRichness * (1 - channel / strongest));
        shade += fmt::format("{:02x}", std::lround(255 * (lighter ? std::lerp(channel, 1.0f, amount) : darker)));
    }
    return shade;
}

const std::string& Lookup(const Settings& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) {
        throw Error(fmt::format("no value is called \"{}\"", key));
    }
    return found->second;
}

std::string Substitute(std::string_view text, const Settings& values) {
    return ReplaceBetween(text, "{", "}", [&](std::string_view inner) {
        if (inner.find(':') != inner.npos) {
            return fmt::format("{{{}}}", inner);  // A style rule.
        }
        // A known name is taken whole, so a hyphen within it does not start a shade. Otherwise the
        // last sign splits "sky-30" into the colour "sky" and 30 percent darker.
        const size_t sign = values.contains(inner) ? inner.npos : inner.find_last_of("+-");
        const std::string_view key = inner.substr(0, sign);
        const std::string value = key.starts_with('#') ? std::string(key) : Lookup(values, key);
        if (sign == inner.npos) {
            return value;
        }
        // Capped because beyond 1 darkening would raise a negative number to a power, and
        // lightening would pass 255 and need a third hex digit.
        return Shade(value, inner[sign] == '+', std::min(ParseNumber(inner.substr(sign + 1)) / 100, 1.0f));
    });
}

bool Holds(std::string_view condition, const Settings& values) {
    // In "level >= 3" the first and last operator characters bound the relation. The left side
    // must name a value, while the right side is taken literally.
    const size_t start = condition.find_first_of("<>=!");
    const size_t end = condition.find_last_of("<>=!");
    if (start == condition.npos) {
        throw Error(fmt::format("\"{}\" compares nothing", condition));
    }
    const std::string& left = Lookup(values, Trim(condition.substr(0, start)));
    const std::string_view relation = condition.substr(start, end + 1 - start);
    const std::string_view right = Trim(condition.substr(end + 1));
    if (relation == "==" || relation == "!=") {
        // Equality compares text, so "3" and "3.0" differ. The orderings below compare numbers.
        return (left == right) == (relation == "==");
    }
    const float difference = ParseNumber(left) - ParseNumber(right);
    // Equal numbers satisfy only a relation that ends in "=". For 5 >= 3 the difference is 2, so
    // both sides of the last comparison are false, and the condition holds.
    return difference == 0 ? relation.ends_with('=') : (difference < 0) == relation.starts_with('<');
}

std::string GradientStops(std::string_view list) {
    const auto stops = Split(list, ',');
    std::string elements;
    for (size_t i = 0; i < stops.size(); ++i) {
        const auto words = Words(stops[i]);
        // A single stop is refused here, before the spacing below would divide by zero.
        if (words.empty() || stops.size() < 2) {
            throw Error(fmt::format("the gradient ({}) lacks a colour", list));
        }
        // Stops without an offset of their own are spaced evenly in whole percents: four of them
        // get 0, 33, 66 and 100.
        const std::string offset = words.size() > 1 ? words[1] : fmt::format("{}%", 100 * i / (stops.size() - 1));
        elements += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, words[0]);
    }
    return elements;
}

std::string DefineGradients(std::string svg) {
    std::string definitions;
    // Counts on across the kinds, so that ids stay unique within the document.
    int count = 0;
    for (const GradientKind& kind : kGradientKinds) {
        // Matches only a gradient that is the attribute's whole value, as in fill="down(#fff,
        // #000)".
        svg = ReplaceBetween(svg, fmt::format("=\"{}(", kind.name), ")\"", [&](std::string_view stops) {
            definitions += fmt::format(R"(<{0} id="gradient-{1}" {2}>{3}</{0}>)", kind.element, ++count, kind.geometry,
                                       GradientStops(stops));
            return fmt::format("=\"url(#gradient-{})\"", count);
        });
    }
    return svg.insert(svg.rfind("</svg>"), "<defs>" + definitions + "</defs>");
}

std::string Resolve(std::string_view source, const Settings& values) {
    // Braces go first because conditions and gradient lists may contain them. An element whose
    // condition fails stays in the document undrawn, so it must not have a display attribute of
    // its own.
    return DefineGradients(ReplaceBetween(
        Substitute(source, values), "data-if=\"", "\"",
        [&](std::string_view condition) { return Holds(condition, values) ? "" : R"(display="none")"; }));
}

/// Reads a declaration of one name and its settings, such as a variant's, over `values`, and returns the name.
std::string TakeNamedSettings(std::string_view kind, std::string_view declaration, Settings& values) {
    // The whole declaration is substituted before its settings are taken, so one setting cannot
    // use another from the same declaration.
    auto words = Words(Substitute(declaration, values));
    TakeSettings(words, values);
    if (words.size() != 1) {
        throw Error(fmt::format("the {} \"{}\" needs exactly one name", kind, declaration));
    }
    return words[0];
}

/// Removes the comments and the `<?let?>` instructions, adding what the latter set to `values`.
std::string TakeValues(std::string_view text, Settings& values) {
    // Comments go first, so that an instruction inside one sets nothing.
    const std::string bare = ReplaceBetween(text, "<!--", "-->", [](std::string_view) { return ""; });
    return ReplaceBetween(bare, "<?let ", "?>", [&](std::string_view inner) {
        auto words = Words(Substitute(inner, values));
        TakeSettings(words, values);
        return "";
    });
}

}  // namespace

std::vector<SvgVariant> ExpandSvg(std::string source, std::string shared) {
    Settings defaults;
    // The shared text comes first, so that the picture's own instructions can use its values.
    shared = TakeValues(shared, defaults);
    source = TakeValues(source, defaults);

    std::vector<std::string> declarations;
    source = ReplaceBetween(source, "<?variant ", "?>", [&](std::string_view inner) {
        declarations.emplace_back(inner);
        return "";
    });
    if (declarations.empty()) {
        // The name "-" yields an empty suffix, so a picture without declarations still gives one
        // document.
        declarations.emplace_back("-");
    }
    std::vector<std::string> twins;
    source = ReplaceBetween(source, "<?twin ", "?>", [&](std::string_view inner) {
        twins.emplace_back(inner);
        return "";
    });

    if (source.rfind("</svg>") == source.npos) {
        throw Error("no </svg>");
    }
    // Added before anything is resolved, so that the shared definitions follow each variant's
    // values too.
    source.insert(source.rfind("</svg>"), "<defs>" + shared + "</defs>");
    if (Attribute(source, "svg", "xmlns").empty()) {
        source.insert(RootTagEnd(source), R"( xmlns="http://www.w3.org/2000/svg")");
    }

    std::vector<SvgVariant> variants;
    for (const std::string& declaration : declarations) {
        // A fresh copy, so that one variant's settings do not reach the next.
        Settings values = defaults;
        const std::string name = TakeNamedSettings("variant", declaration, values);
        values["variant"] = name;
        const std::string suffix = name == "-" ? "" : "_" + name;
        variants.push_back({suffix, Resolve(source, values)});
        // A twin starts from its variant's values, the name included. Variants "day" and "night"
        // with a twin "lit" give "_day", "_day-lit", "_night" and "_night-lit".
        for (const std::string& twin : twins) {
            Settings twinValues = values;
            const std::string twinName = TakeNamedSettings("twin", twin, twinValues);
            variants.push_back({fmt::format("{}-{}", suffix, twinName), Resolve(source, twinValues)});
        }
    }
    return variants;
}

// The result points into `svg`, whose text must outlive it.
std::string_view SvgContent(std::string_view svg) {
    const size_t start = RootTagEnd(svg) + 1;
    return svg.substr(start, svg.rfind("</svg>") - start);
}

std::string Attribute(std::string_view svg, std::string_view element, std::string_view name,
                      std::string_view fallback) {
    // A missing element leaves an empty view here, which has no attributes and so leads to the
    // fallback.
    const std::string_view rest = svg.substr(std::min(svg.find(fmt::format("<{}", element)), svg.size()));
    auto words = Words(rest.substr(0, rest.find('>')));
    Settings attributes;
    TakeSettings(words, attributes);
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string(fallback) : found->second;
}

std::string ReplaceBetween(std::string_view text, std::string_view open, std::string_view close,
                           const std::function<std::string(std::string_view)>& replace) {
    std::string result;
    // The search resumes after each `close`, so replacements are not searched again. `replace`
    // runs from left to right, which keeps variants in their declared order.
    for (size_t start = text.find(open); start != text.npos; start = text.find(open)) {
        result += text.substr(0, start);
        text.remove_prefix(start + open.size());
        const size_t end = text.find(close);
        if (end == text.npos) {
            throw Error(fmt::format("{} is never closed by {}", open, close));
        }
        result += replace(text.substr(0, end));
        text.remove_prefix(end + close.size());
    }
    return result += text;
}

}  // namespace bake

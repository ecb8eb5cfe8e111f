#pragma once

#include <string>
#include <utility>
#include <vector>

/// Names and values for the `{[NAME]}` placeholders of a text.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// A field that holds a term, to be translated whenever it is shown.
struct LocalizedString {
    std::string term;

    LocalizedString() = default;
    LocalizedString(const char* name) : term(name) {}
    LocalizedString(std::string name) : term(std::move(name)) {}

    bool IsEmpty() const { return term.empty(); }
    /// See `Localization::Translate`.
    std::string Translate(const TextParameters& parameters = {}) const;

    bool operator==(const LocalizedString&) const = default;
};

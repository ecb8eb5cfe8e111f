#pragma once

#include "platform/core/Event.hpp"
#include "platform/text/LocalizedString.hpp"

#include <string_view>

/// The game's languages and their texts, read from `assets/text/<language>.txt`. Texts are always in logical order:
/// there is nothing to fix for right-to-left, since the text component does that when it draws.
namespace Localization {

constexpr const char* kPersian = "Persian";
constexpr const char* kEnglish = "English";
constexpr std::array kLanguages{kPersian, kEnglish};

/// Raised after the current language has changed.
inline StaticEvent<> LanguageChanged;
inline StaticEvent<> GlobalParametersChanged;

/// The saved choice; Persian without one.
const std::string& CurrentLanguage();
/// Saves the choice. An unknown language is a counted failure and changes nothing.
void SetLanguage(std::string_view language);
/// Empty when no language was ever chosen.
std::string SavedLanguage();
bool IsRightToLeft();
bool UsesPersianDigits();

bool HasTerm(std::string_view term);
/// The term's text as it is written, placeholders and all. The empty term gives an empty text; a missing one is a
/// counted failure and gives the term itself.
std::string RawText(std::string_view term);
/// The same with each `{[NAME]}` replaced, from `parameters` or else the global ones. An unknown one stays as it is.
std::string Translate(std::string_view term, const TextParameters& parameters = {});

void SetGlobalParameter(std::string_view name, std::string value);
/// Adds or replaces a text for the rest of the run.
void DefineTerm(std::string_view language, std::string term, std::string text);

/// Gives `name` this value in a list of parameters.
void SetParameter(TextParameters& parameters, std::string_view name, std::string value);

}  // namespace Localization

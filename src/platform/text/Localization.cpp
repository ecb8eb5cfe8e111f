/*
 * Looks up texts by term in the current language and fills in their placeholders. Each language's
 * table is parsed from its file on first use and then kept in the state, next to the language and
 * the global parameters. Translate goes through RawText, which picks the table by CurrentLanguage,
 * and then through Substitute. Changes of the language and of the global parameters are announced
 * by events, after the state holds the new value.
 */
#include "platform/text/Localization.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Paths.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/TermTable.hpp"

namespace Localization {
namespace {

constexpr std::string_view kSaveKey = "Language";
constexpr std::string_view kPlaceholderOpening = "{[";
constexpr std::string_view kPlaceholderClosing = "]}";

struct State {
    /// Empty until it is first asked for.
    std::string language;
    std::map<std::string, TermTable, std::less<>> tables;
    TextParameters globals;
};

RunState<State> state;

// The map does not move its tables when another language is added, so the reference stays good.
TermTable& TableOf(std::string_view language) {
    auto table = state->tables.find(language);
    if (table == state->tables.end()) {
        const std::string file = fmt::format("text/{}.txt", language);
        table = state->tables.emplace(language, ParseTerms(Paths::ReadFile(Paths::Asset(file)), file)).first;
    }
    return table->second;
}

const std::string* FindParameter(const TextParameters& parameters, std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &TextParameters::value_type::first);
    return found == parameters.end() ? nullptr : &found->second;
}

/// One pass, so that a value such as a player's name is never searched for placeholders itself.
std::string Substitute(std::string_view text, const TextParameters& parameters) {
    std::string result;
    while (true) {
        const std::size_t opening = text.find(kPlaceholderOpening);
        // Without an opening this search starts at npos and finds nothing either, so the one test
        // below covers both a missing opening and a missing closing.
        const std::size_t closing = text.find(kPlaceholderClosing, opening);
        if (closing == std::string_view::npos) {
            return result.append(text);
        }
        // In "Hi {[NAME]}!" the opening is at 3, the name runs from 5 up to the closing at 9, and
        // the rest starts at 11.
        const std::size_t nameStart = opening + kPlaceholderOpening.size();
        const std::size_t end = closing + kPlaceholderClosing.size();
        const std::string_view name = text.substr(nameStart, closing - nameStart);
        const std::string* value = FindParameter(parameters, name);
        value = value ? value : FindParameter(state->globals, name);

        // For an unknown name the copy runs to the end of the placeholder, which leaves it in the
        // text as written.
        result += text.substr(0, value ? opening : end);
        result += value ? *value : "";
        text.remove_prefix(end);
    }
}

}  // namespace

// The reference is to the state itself, so it shows the new language after a later SetLanguage. A
// saved name that is not in `kLanguages` counts as no choice, but stays in the store.
const std::string& CurrentLanguage() {
    if (state->language.empty()) {
        const std::string saved = SavedLanguage();
        state->language = Lists::Contains(kLanguages, saved) ? saved : kPersian;
    }
    return state->language;
}

void SetLanguage(std::string_view language) {
    if (!Lists::Contains(kLanguages, language)) {
        Failures::Report(fmt::format("There is no language named \"{}\"", language));
        return;
    }
    // Must be asked before saving: if the language was not loaded yet, CurrentLanguage would read
    // back the new choice, and the change would go unannounced.
    const bool isChange = CurrentLanguage() != language;
    // Saved even without a change, so that confirming the default language also makes it a choice
    // that SavedLanguage reports.
    SaveStore().SetString(kSaveKey, std::string(language));
    SaveStore().FlushAtFrameEnd();
    if (isChange) {
        // Set before the event, so that listeners who translate again get the new language.
        state->language = language;
        LanguageChanged.Raise();
    }
}

std::string SavedLanguage() {
    return SaveStore().GetString(kSaveKey);
}

bool IsRightToLeft() {
    return CurrentLanguage() == kPersian;
}

bool UsesPersianDigits() {
    return CurrentLanguage() == kPersian;
}

bool HasTerm(std::string_view term) {
    return TableOf(CurrentLanguage()).contains(term);
}

// Looks in the current language only; a term that just another language has is missing here.
std::string RawText(std::string_view term) {
    const TermTable& table = TableOf(CurrentLanguage());
    if (const auto found = table.find(term); found != table.end()) {
        return found->second;
    }
    if (!term.empty()) {
        Failures::Report(fmt::format("There is no {} text for the term \"{}\"", CurrentLanguage(), term));
    }
    return std::string(term);
}

std::string Translate(std::string_view term, const TextParameters& parameters) {
    return Substitute(RawText(term), parameters);
}

void SetGlobalParameter(std::string_view name, std::string value) {
    SetParameter(state->globals, name, std::move(value));
    GlobalParametersChanged.Raise();
}

// TableOf loads the language's file first, so the file cannot later overwrite the text defined
// here.
void DefineTerm(std::string_view language, std::string term, std::string text) {
    TableOf(language).insert_or_assign(std::move(term), std::move(text));
}

// Replacing in place keeps each name single, which matters because lookups stop at the first
// match.
void SetParameter(TextParameters& parameters, std::string_view name, std::string value) {
    const auto known = std::ranges::find(parameters, name, &TextParameters::value_type::first);
    if (known != parameters.end()) {
        known->second = std::move(value);
    } else {
        parameters.emplace_back(name, std::move(value));
    }
}

}  // namespace Localization

std::string LocalizedString::Translate(const TextParameters& parameters) const {
    return Localization::Translate(term, parameters);
}

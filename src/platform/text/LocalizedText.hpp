#pragma once

#include "platform/scene/Component.hpp"
#include "platform/text/LocalizationTarget.hpp"
#include "platform/text/LocalizedString.hpp"

/// Fills the `Text` of its object from a term, again whenever it is enabled and whenever the language changes.
///
///     object.Add<LocalizedText>("play.title");                        // play.title = Level {[LEVEL]}
///     object.Add<LocalizationParameters>().Set("LEVEL", 12);
class LocalizedText : public Component {
public:
    /// The term that leaves the text to whoever else writes it.
    static constexpr const char* kNoTerm = "-";

    /// Asks the target to swap left and right alignment when the direction changes. `TextAlignment::Start` needs none.
    bool correctsAlignment = false;

    /// Takes what its target shows for the term.
    LocalizedText() = default;
    explicit LocalizedText(LocalizedString term) : term_(std::move(term.term)) {}

    std::string Term() const { return term_.value_or(""); }
    /// Shows it at once. The empty term empties the text.
    void SetTerm(LocalizedString term);
    void SetTerm(LocalizedString term, LocalizedString secondaryTerm);

    /// Chooses a `Font` or a `TextLook` asset: the one that its text names or, if it is no term, the one of its own
    /// name.
    const std::string& SecondaryTerm() const { return secondaryTerm_; }
    void SetSecondaryTerm(LocalizedString secondaryTerm);

    void Refresh();

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    std::optional<std::string> MainTranslation() const;
    std::string SecondaryTranslation() const;

    std::optional<std::string> term_;
    std::string secondaryTerm_;
    std::unique_ptr<LocalizationTarget> target_;
};

/// The values for the placeholders in the localised text of its object.
class LocalizationParameters : public Component {
public:
    /// Whether the text shows a change at once.
    enum class Refresh { Now, Later };

    void Set(std::string_view name, std::string value, Refresh refresh = Refresh::Now);
    void Set(std::string_view name, int value, Refresh refresh = Refresh::Now);
    const TextParameters& Values() const { return values_; }

private:
    TextParameters values_;
};

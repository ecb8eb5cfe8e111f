/*
 * Turns a term into translated wording and hands it to a target that fills the component. Setters
 * and the two localisation events lead to `Refresh`, which finds the target, settles the term and
 * passes on both translations. The event handlers live from `HandleEnabled` to `HandleDisabled`.
 */
#include "platform/text/LocalizedText.hpp"

#include "platform/core/Failures.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/text/Localization.hpp"

void LocalizedText::SetTerm(LocalizedString term) {
    term_ = std::move(term.term);
    Refresh();
}

void LocalizedText::SetTerm(LocalizedString term, LocalizedString secondaryTerm) {
    // Stored before the other overload refreshes, so the target gets both terms in one pass.
    secondaryTerm_ = std::move(secondaryTerm.term);
    SetTerm(std::move(term));
}

void LocalizedText::SetSecondaryTerm(LocalizedString secondaryTerm) {
    secondaryTerm_ = std::move(secondaryTerm.term);
    Refresh();
}

void LocalizedText::Refresh() {
    if (!target_) {
        target_ = LocalizationTarget::For(Object());
    }
    if (!target_) {
        return;
    }
    // Read before `DoLocalize` can overwrite the content. The term is then kept, so a later
    // refresh does not mistake translated wording for a term.
    if (!term_) {
        term_ = target_->GetFinalTerms().primary;
    }
    target_->DoLocalize(*this, MainTranslation(), SecondaryTranslation());
}

std::optional<std::string> LocalizedText::MainTranslation() const {
    // An empty term is still a term and goes on to be translated; only an absent one or "-" leaves
    // the wording alone.
    if (!term_ || *term_ == kNoTerm) {
        return std::nullopt;
    }
    const auto* parameters = Object().Find<LocalizationParameters>();
    return parameters ? Localization::Translate(*term_, parameters->Values()) : Localization::Translate(*term_);
}

std::string LocalizedText::SecondaryTranslation() const {
    std::string name = Localization::HasTerm(secondaryTerm_) ? Localization::RawText(secondaryTerm_) : secondaryTerm_;
    // A name that does not load is reported but still returned.
    if (!name.empty() && !Assets::TryLoad<Asset>(name)) {
        Failures::Report(fmt::format("{}: there is no font or text look named \"{}\"", Describe(), name));
    }
    return name;
}

void LocalizedText::HandleEnabled() {
    Localization::LanguageChanged.Add(*this, &LocalizedText::Refresh);
    Localization::GlobalParametersChanged.Add(*this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::HandleDisabled() {
    Localization::LanguageChanged.RemoveAll(*this);
    Localization::GlobalParametersChanged.RemoveAll(*this);
}

void LocalizationParameters::Set(std::string_view name, std::string value, Refresh refresh) {
    Localization::SetParameter(values_, name, std::move(value));
    auto* localized = Object().Find<LocalizedText>();
    if (localized && refresh == Refresh::Now) {
        localized->Refresh();
    }
}

void LocalizationParameters::Set(std::string_view name, int value, Refresh refresh) {
    Set(name, std::to_string(value), refresh);
}

/*
 * Connects the localisation system to a Text component. Register supplies a factory for objects
 * that have one, GetFinalTerms reports the present wording and font name, and DoLocalize writes
 * the translations back. Between calls it remembers an alignment for each direction, the two being
 * mirror images.
 */
#include "framework/text/RtlTextLocalizeTarget.hpp"

#include "platform/text/Font.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"

namespace {

constexpr int kPriority = 100;

}  // namespace

void RtlTextLocalizeTarget::Register() {
    LocalizationTarget::Register("Text", kPriority, [](SceneObject& object) {
        Text* text = object.Find<Text>();
        return text ? std::make_unique<RtlTextLocalizeTarget>(*text) : nullptr;
    });
}

RtlTextLocalizeTarget::RtlTextLocalizeTarget(Text& text) : text_(text) {}

LocalizationTarget::Terms RtlTextLocalizeTarget::GetFinalTerms() const {
    if (!text_) {
        return {};
    }
    return {text_->text, text_->font ? text_->font->Name() : ""};
}

void RtlTextLocalizeTarget::DoLocalize(const LocalizedText& source, const std::optional<std::string>& mainTranslation,
                                       const std::string& secondaryTranslation) {
    const bool isRightToLeft = Localization::IsRightToLeft();
    ApplyFontOrLook(secondaryTranslation);
    // This must read the alignment before it is overwritten below. It also runs when the wording
    // is missing or unchanged, which keeps the recorded direction up to date.
    UpdateAlignments(isRightToLeft);
    if (!mainTranslation || *mainTranslation == text_->text) {
        return;
    }
    if (source.correctsAlignment) {
        text_->format.alignment = isRightToLeft ? mAlignment_RTL : mAlignment_LTR;
    }
    // The text stays in logical order: the component reorders it, once, line by line.
    text_->isRightToLeft = isRightToLeft;
    text_->text = *mainTranslation;
}

void RtlTextLocalizeTarget::ApplyFontOrLook(const std::string& name) {
    // The name may belong to a font or to a look, tried in that order. If neither loads, the text
    // keeps its appearance.
    if (Font* font = Assets::TryLoad<Font>(name)) {
        text_->font = font;
    } else if (const TextLook* look = Assets::TryLoad<TextLook>(name)) {
        text_->SetLook(*look);
    }
}

// The first call takes the alignment as meant for the current direction, and later calls for the
// direction of the call before. Starting left-to-right with Left, the pair is Left and Right. When
// the language turns right-to-left, Left still counts as the left-to-right side, so DoLocalize can
// pick Right.
void RtlTextLocalizeTarget::UpdateAlignments(bool isRightToLeft) {
    // The present alignment was meant for the direction in force when it was last looked at.
    const bool meantForRightToLeft = std::exchange(mInitializeAlignment, false) ? isRightToLeft : mAlignmentWasRTL;
    const TextAlignment alignment = text_->format.alignment;
    mAlignment_RTL = meantForRightToLeft ? alignment : Mirrored(alignment);
    mAlignment_LTR = Mirrored(mAlignment_RTL);
    mAlignmentWasRTL = isRightToLeft;
}

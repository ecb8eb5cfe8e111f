#pragma once

#include "platform/core/Ref.hpp"
#include "platform/text/LocalizationTarget.hpp"
#include "platform/text/TextAlignment.hpp"

class Text;

/// Localises a `Text` for both directions: its wording, its font or look, and on request the side that it keeps to.
class RtlTextLocalizeTarget final : public LocalizationTarget {
public:
    /// A load hook: it has to run before the first text is localised.
    static void Register();

    explicit RtlTextLocalizeTarget(Text& text);

    Terms GetFinalTerms() const override;
    void DoLocalize(const LocalizedText& source, const std::optional<std::string>& mainTranslation,
                    const std::string& secondaryTranslation) override;

private:
    void ApplyFontOrLook(const std::string& name);
    void UpdateAlignments(bool isRightToLeft);

    Ref<Text> text_;
    TextAlignment mAlignment_RTL = TextAlignment::Right;
    TextAlignment mAlignment_LTR = TextAlignment::Left;
    bool mAlignmentWasRTL = false;
    bool mInitializeAlignment = true;
};

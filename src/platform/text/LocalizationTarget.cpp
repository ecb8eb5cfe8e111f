/*
 * Chooses what applies translations to a scene object. Factories registered from elsewhere are
 * tried from the highest priority down, and the first that returns a target wins; an object with a
 * Text falls back to PlainTextTarget, which writes the translation, the direction and the font or
 * look into it.
 */
#include "platform/text/LocalizationTarget.hpp"

#include "platform/text/Font.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Text.hpp"

namespace {

class PlainTextTarget final : public LocalizationTarget {
public:
    explicit PlainTextTarget(Text& text) : text_(text) {}

    Terms GetFinalTerms() const override { return {text_->text, {}}; }

    void DoLocalize(const LocalizedText&, const std::optional<std::string>& mainTranslation,
                    const std::string& secondaryTranslation) override {
        // The secondary translation names an asset, tried as a font first and as a look second; if
        // it is neither, the appearance stays as it is.
        if (Font* font = Assets::TryLoad<Font>(secondaryTranslation)) {
            text_->font = font;
        } else if (const TextLook* look = Assets::TryLoad<TextLook>(secondaryTranslation)) {
            text_->SetLook(*look);
        }
        // Without a main translation both the text and its direction stay, so the two keep
        // matching.
        if (mainTranslation) {
            text_->isRightToLeft = Localization::IsRightToLeft();
            text_->text = *mainTranslation;
        }
    }

private:
    Ref<Text> text_;
};

struct Registration {
    std::string name;
    int priority = 0;
    LocalizationTarget::Factory factory;
};

/// From the highest priority down.
RunState<std::vector<Registration>> registrations;

}  // namespace

void LocalizationTarget::Register(std::string name, int priority, Factory factory) {
    // Registering a name again replaces its factory. This comes before the search for the place,
    // since erasing would invalidate that iterator.
    std::erase_if(*registrations, [&](const Registration& known) { return known.name == name; });
    // Equal priorities keep their order of registration: a new 5 among 10, 5, 0 goes between 5 and
    // 0.
    const auto place = std::ranges::upper_bound(*registrations, priority, std::greater(), &Registration::priority);
    registrations->insert(place, {std::move(name), priority, std::move(factory)});
}

std::unique_ptr<LocalizationTarget> LocalizationTarget::For(SceneObject& object) {
    Text* text = object.Find<Text>();
    for (const Registration& registration : *registrations) {
        // The list is sorted, so from here on no priority is above 0. Such factories are asked
        // only for objects without a Text.
        if (text && registration.priority <= 0) {
            break;
        }
        if (std::unique_ptr<LocalizationTarget> target = registration.factory(object)) {
            return target;
        }
    }
    return text ? std::make_unique<PlainTextTarget>(*text) : nullptr;
}

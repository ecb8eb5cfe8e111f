/*
 * Creates a component that outlives scene changes and, on its creation, switches the language
 * once. A saved flag records that this was done, so later runs leave the language alone.
 */
#include "services/region/DefaultLanguageSetter.hpp"

#include "framework/logging/TypedLogger.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localization.hpp"

namespace {

constexpr const char* kSaveKey = "IsDefaultLanguageSet";
constexpr const char* kLocalLanguage = Localization::kPersian;

void Tell(const std::string& message) {
    Zyr::Core::TypedLogger::Log<DefaultLanguageSetter>(message);
}

}  // namespace

void DefaultLanguageSetter::Initialize() {
    SceneObject::Create("DefaultLanguageSetter").Add<DefaultLanguageSetter>();
}

bool DefaultLanguageSetter::IsDefaultLanguageSet() {
    return SaveStore().GetBool(kSaveKey);
}

void DefaultLanguageSetter::SetIsDefaultLanguageSet(bool isSet) {
    SaveStore().SetBool(kSaveKey, isSet);
}

std::string DefaultLanguageSetter::CurrentLanguage() {
    return Localization::CurrentLanguage();
}

void DefaultLanguageSetter::HandleCreated() {
    // A second copy removes itself and returns here, before it can replace the instance or touch
    // the language.
    if (instance) {
        DestroyImmediately();
        return;
    }
    instance = *this;
    Object().KeepAcrossScenes();

    Tell(fmt::format("Saved language string is {}, current language is {}", Localization::SavedLanguage(),
                     CurrentLanguage()));
    Tell(fmt::format("Trying to set default language, is set: {}", IsDefaultLanguageSet() ? "True" : "False"));
    if (!IsDefaultLanguageSet()) {
        Tell(fmt::format("Setting language to {}", kLocalLanguage));
        Localization::SetLanguage(kLocalLanguage);
        Tell("Current language is " + CurrentLanguage());
        // Set only after SetLanguage has returned, so a failure there does not mark the work as
        // done. From then on this branch is skipped.
        SetIsDefaultLanguageSet(true);
    }
}

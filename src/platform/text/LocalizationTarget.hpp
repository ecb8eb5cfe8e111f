#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class LocalizedText;
class SceneObject;

/// Teaches `LocalizedText` to fill one kind of component. A plain target for `Text` is built in, at priority 0.
class LocalizationTarget {
public:
    /// Gives null for an object that has nothing of its kind.
    using Factory = std::function<std::unique_ptr<LocalizationTarget>(SceneObject&)>;

    struct Terms {
        std::optional<std::string> primary;
        std::string secondary;
    };

    /// Registering a name again replaces it.
    static void Register(std::string name, int priority, Factory factory);
    /// The target of the highest priority that suits the object, or null.
    static std::unique_ptr<LocalizationTarget> For(SceneObject& object);

    virtual ~LocalizationTarget() = default;

    /// The terms that the component's own content stands for, used when the localised text was given none.
    virtual Terms GetFinalTerms() const = 0;
    /// No main translation leaves the wording alone. The secondary one names an asset, or is empty.
    virtual void DoLocalize(const LocalizedText& source, const std::optional<std::string>& mainTranslation,
                            const std::string& secondaryTranslation) = 0;
};

#pragma once

#include "platform/scene/Component.hpp"

#include <string>
#include <vector>

class Text;

namespace Kit {

/// Shows one of its texts, chosen afresh each time it is enabled: a tip, a greeting, a shout.
class RandomTextSetter : public Component {
public:
    std::vector<std::string> strings;

protected:
    void HandleCreated() override;
    void HandleEnabled() override;

private:
    Ref<Text> text_;
};

}  // namespace Kit

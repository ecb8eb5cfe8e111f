#pragma once

#include "platform/scene/Assets.hpp"

namespace Themes {

class ThemeBase : public Asset {};

/// A look that can be put on one part of the interface. `T` is the record of that part's images and texts.
template <class T>
class Theme : public ThemeBase {
public:
    using ThemeTarget = T;

    virtual void ApplyTheme(const T& target) const = 0;
};

}  // namespace Themes

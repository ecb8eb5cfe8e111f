/*
 * Gives an item type the spelling of its enumerator as text, through a single switch. The views
 * point at string literals, so they stay valid for the whole run and nobody has to own or free
 * them.
 */
#include "match3/engine/kinds/ContentKinds.hpp"

namespace GameplayEnums::Cells {

std::string_view ToString(ItemTypeEnum type) {
    using enum ItemTypeEnum;
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a type added to the enum but not here. Keep it that way when the enum grows.
    switch (type) {
        case HelpDot:
            return "HelpDot";
        case Occupied:
            return "Occupied";
        case Empty:
            return "Empty";
        case Hole:
            return "Hole";
        case Dot:
            return "Dot";
        case LineClearer:
            return "LineClearer";
        case AreaClearer:
            return "AreaClearer";
        case ColorClearer:
            return "ColorClearer";
        case FlyingClearer:
            return "FlyingClearer";
        case Block:
            return "Block";
        case Cupboard:
            return "Cupboard";
        case Toaster:
            return "Toaster";
        case DecorBall:
            return "DecorBall";
        case Teapot:
            return "Teapot";
        case Vase:
            return "Vase";
        case IceSculpture:
            return "IceSculpture";
        case WoodGrinder:
            return "WoodGrinder";
        case WoodGrinderStopper:
            return "WoodGrinderStopper";
        case StoneStatue:
            return "StoneStatue";
        case Dwarf:
            return "Dwarf";
        case Safe:
            return "Safe";
        case Clay:
            return "Clay";
        case AlarmClock:
            return "AlarmClock";
        case ZapBomb:
            return "ZapBomb";
        case Cauldron:
            return "Cauldron";
        case Shelf:
            return "Shelf";
        case ColorBlock:
            return "ColorBlock";
        case HoneyPot:
            return "HoneyPot";
        case Egg:
            return "Egg";
        case Amber:
            return "Amber";
        case Gem:
            return "Gem";
    }
    // Reached by a number that matches no enumerator, for example 50 cast to the type, since the
    // values jump from Amber at 27 to Gem at 100.
    return "Unknown";
}

}  // namespace GameplayEnums::Cells

#include "match3/engine/content/GridClickable.hpp"

void GridClickHandler::operator()(IGridContent& content) const {
    if (Referent* owner = owner_.Get()) {
        (owner->*method_)(content);
    }
}

void GridClickableHelperCleaner::Register(Action action) {
    InitializeActions().push_back(std::move(action));
}

void GridClickableHelperCleaner::Initialize() {
    for (const Action& action : InitializeActions()) {
        action();
    }
}

// This list outlives runs on purpose: it is what resets the caches for a new one.
std::vector<Action>& GridClickableHelperCleaner::InitializeActions() {
    static std::vector<Action> actions;
    return actions;
}

/*
 * Has the registry filled as it is constructed, and builds a fresh action from the maker stored
 * under a type name.
 */
#include "tutorial/runtime/GuideActions.h"

#include "tutorial/runtime/GuideAction.h"

GuideActions::GuideActions() {
    registerGuideActions(*this);
}

std::unique_ptr<GuideAction> GuideActions::make(const QString& type) const {
    const auto maker = m_makers.find(type);
    return maker == m_makers.end() ? nullptr : (*maker)();
}

#include "ui/popup/PopupCreator.h"

PopupBaseImpl* PopupCreator::openSingle(const QMetaObject& type, Factory factory, Resource resource) {
    // One that is on its way out would take the opener's content with it.
    if (PopupBaseImpl* open = detail::findOpenPopup(type); open && open->isClosing())
        open->closeImmediately();

    PopupBaseImpl* popup = detail::findOpenPopup(type);
    if (popup) {
        popup->ToFront();
        if (resource)
            popup->InitialResource = std::move(resource);
    } else {
        popup = openNew(factory, std::move(resource));
    }
    PopupBaseManager::Instance().markIfQueued(*popup);
    return popup;
}

PopupBaseImpl* PopupCreator::openNew(Factory factory, Resource resource) {
    PopupBaseImpl* popup = factory();
    popup->InitialResource = std::move(resource);
    PopupBaseManager::Instance().open(popup);
    return popup;
}

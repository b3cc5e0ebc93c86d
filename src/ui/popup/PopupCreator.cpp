/*
 * Opens popups for the templates in the header, either as a type's single instance or as one more,
 * and keeps the manager's queue moving when an opening fails.
 */
#include "ui/popup/PopupCreator.h"

PopupBaseImpl* PopupCreator::openSingle(const QMetaObject& type, Factory factory, Resource resource) {
    // One that is on its way out would take the opener's content with it.
    if (PopupBaseImpl* open = detail::findOpenPopup(type); open && open->isClosing())
        open->closeImmediately();

    PopupBaseImpl* popup = detail::findOpenPopup(type);
    if (popup) {
        popup->ToFront();
        // An empty resource leaves the open popup's earlier one in place.
        if (resource)
            popup->InitialResource = std::move(resource);
    } else {
        popup = openNew(type, factory, std::move(resource));
    }
    if (!popup) {
        // Without this the queue would go on waiting for a popup that never opened.
        PopupBaseManager::Instance().dropQueued(QString::fromLatin1(type.className()));
        return nullptr;
    }
    PopupBaseManager::Instance().markIfQueued(*popup);
    return popup;
}

PopupBaseImpl* PopupCreator::openNew(const QMetaObject& type, Factory factory, Resource resource) {
    if (!PopupBaseManager::Instance().canShow(type)) {
        qWarning().noquote() << type.className() << "cannot be opened: it has no view";
        return nullptr;
    }
    PopupBaseImpl* popup = PopupBaseManager::Instance().takeSpare(type);
    if (!popup)
        popup = factory();
    // Set before open(), so the resource is already there when the popup opens, whether it is a
    // spare or new.
    popup->InitialResource = std::move(resource);
    PopupBaseManager::Instance().open(popup);
    return popup;
}

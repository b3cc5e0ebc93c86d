#include "ui/popup/PopupCreator.h"

#include "net/PacketSender.h"

// An answer that has come late, after a failed attempt let the learner go on from the screen where they waited for
// it, opens no screen over the one that they have gone on to, nor brings one to the front: what it changes is kept all
// the same. The queue of popups keeps to its own rules, and what only passes over a screen, as a toast, still shows.
bool PopupCreator::opensUnseen() {
    return PacketSender::AnswersElsewhere() && !PopupBaseManager::Instance().m_opensQueued;
}

PopupBaseImpl* PopupCreator::openSingle(const QMetaObject& type, Factory factory, Resource resource) {
    // One that is on its way out would take the opener's content with it.
    if (PopupBaseImpl* open = detail::findOpenPopup(type); open && open->isClosing())
        open->closeImmediately();

    PopupBaseImpl* popup = detail::findOpenPopup(type);
    if (popup) {
        if (!opensUnseen() || popup->isPassing())
            popup->ToFront();
        if (resource)
            popup->InitialResource = std::move(resource);
    } else {
        popup = openNew(type, factory, std::move(resource));
    }
    if (!popup) {
        PopupBaseManager::Instance().dropQueued(QString::fromLatin1(type.className()));
        return nullptr;
    }
    if (!popup->isClosing())
        PopupBaseManager::Instance().markIfQueued(*popup);
    return popup;
}

PopupBaseImpl* PopupCreator::openNew(const QMetaObject& type, Factory factory, Resource resource) {
    PopupBaseManager& manager = PopupBaseManager::Instance();
    if (!manager.canShow(type)) {
        qWarning().noquote() << type.className() << "cannot be opened: it has no view";
        return nullptr;
    }
    if (opensUnseen()) {
        // Its opener fills it all the same, as the answer's other work is done; the spare stays for a tap.
        PopupBaseImpl* popup = factory();
        popup->InitialResource = std::move(resource);
        if (popup->isPassing())
            manager.open(popup);
        else
            manager.keepUnseen(popup);
        return popup;
    }
    PopupBaseImpl* popup = manager.takeSpare(type);
    if (!popup)
        popup = factory();
    popup->InitialResource = std::move(resource);
    manager.open(popup);
    return popup;
}

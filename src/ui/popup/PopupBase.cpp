/*
 * Takes a popup from open through closing to closed, while PopupBaseManager keeps the list of open
 * popups and destroys them. Both ways of closing meet in closeImmediately(), which close() books
 * for the frame's end.
 */
#include "ui/popup/PopupBase.h"

#include "engine/Routine.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupBaseManager.h"

#include <QQmlIncubator>
#include <QQuickItem>

PopupBaseImpl::PopupBaseImpl() = default;
PopupBaseImpl::~PopupBaseImpl() = default;

void PopupBaseImpl::OnClickClose() {
    close();
}

void PopupBaseImpl::OnClickGuide() {
    OnClickGuideCallback();
}

void PopupBaseImpl::ToFront() {
    PopupBaseManager::Instance().bringToFront(*this);
}

void PopupBaseImpl::close() {
    if (m_state != State::Open)
        return;
    m_state = State::Closing;
    atFrameEnd({this, &PopupBaseImpl::closeImmediately});
}

void PopupBaseImpl::closeImmediately() {
    // Closed is set before finishClosing() runs, so a call booked by close(), or one made from
    // OnDestroy(), finds it and does nothing.
    if (std::exchange(m_state, State::Closed) != State::Closed)
        PopupBaseManager::Instance().finishClosing(*this);
}

void PopupBaseImpl::keepBackKey() {
    if (isClosing())
        return;
    const Callback<> exit{this, &PopupBaseImpl::OnClickClose};
    // Pushing alone would leave an older entry further down as a duplicate.
    AndroidBackButton::RemoveAction(exit);
    AndroidBackButton::PushCloseInfo(exit);
}

void PopupBaseImpl::setActive(bool isActive) {
    if (std::exchange(m_isActive, isActive) != isActive)
        emit activeChanged();
}

QQuickItem* PopupBaseImpl::view() const {
    return m_view;
}

QString PopupBaseImpl::name() const {
    return QString::fromLatin1(metaObject()->className());
}

PopupBaseImpl* detail::findOpenPopup(const QMetaObject& type) {
    for (PopupBaseImpl* popup : PopupBaseManager::PopupList()) {
        // Matches the exact class: a derived popup is not found, but one that is closing and still
        // listed is.
        if (popup->metaObject() == &type)
            return popup;
    }
    return nullptr;
}

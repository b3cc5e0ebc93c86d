#include "ui/popup/PopupBaseTopUI.h"

#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <QLineF>

namespace {

/// Seconds on the game clock between the two touches of a double tap, at most.
constexpr double DoubleTapGap = 0.4;
/// How far apart, in the screen's logical pixels, the two touches of a double tap may land.
constexpr double DoubleTapReach = 24;

/// Whether the learner's last press came quickly after the one that opened the popup, and where it did: the second
/// touch of a double tap on what opened it, which lands beside it and is no answer to it.
bool isSecondOfDoubleTap(const PopupBaseImpl& popup) {
    const PopupBaseManager& manager = PopupBaseManager::Instance();
    const Press& now = manager.lastPress();
    const Press& before = popup.pressAtOpening();
    return manager.presses() > popup.pressesAtOpening() && now.at - before.at < DoubleTapGap &&
           QLineF(now.where, before.where).length() <= DoubleTapReach;
}

// A popup that is filled again wires its bar again; one tap must still run each action once.
void addOnce(QList<Callback<>>& actions, const Callback<>& action) {
    if (!actions.contains(action))
        actions.append(action);
}

} // namespace

PopupBaseTopUI::PopupBaseTopUI(PopupBaseImpl& popup) : m_popup(popup) {}

PopupBaseTopUI* PopupBaseTopUI::Init(bool isShowCloseButton, bool isShowGuideButton, bool backButton) {
    m_isCloseShown = isShowCloseButton;
    m_isGuideShown = isShowGuideButton;
    SetClickClose(popupClose(), backButton);
    SetClickGuide({&m_popup, &PopupBaseImpl::OnClickGuide});
    emit changed();
    return this;
}

void PopupBaseTopUI::SetClickClose(Callback<> callback, bool backButton, bool removeAll) {
    if (!callback)
        return;
    if (removeAll)
        m_closeActions.clear();
    addOnce(m_closeActions, callback);
    if (backButton) {
        addOnce(m_backgroundActions, callback);
        AndroidBackButton::RemoveAction(callback);
        AndroidBackButton::PushCloseInfo(callback);
    }
}

void PopupBaseTopUI::SetClickGuide(Callback<> callback, bool removeAll) {
    if (!callback)
        return;
    if (removeAll)
        m_guideActions.clear();
    addOnce(m_guideActions, callback);
}

void PopupBaseTopUI::RemoveBackButtonAction(const Callback<>& callback) {
    AndroidBackButton::RemoveAction(callback ? callback : popupClose());
}

void PopupBaseTopUI::RemoveBackgroundCallBack() {
    m_backgroundActions.clear();
}

void PopupBaseTopUI::OnClickClose() {
    run(m_closeActions);
}

void PopupBaseTopUI::OnClickGuide() {
    run(m_guideActions);
}

void PopupBaseTopUI::OnClickBackground() {
    if (isSecondOfDoubleTap(m_popup))
        return;
    run(m_backgroundActions);
}

Callback<> PopupBaseTopUI::popupClose() const {
    return {&m_popup, &PopupBaseImpl::OnClickClose};
}

void PopupBaseTopUI::run(Actions actions) {
    if (m_popup.isClosing())
        return;
    for (const Callback<>& action : std::as_const(actions))
        action();
}

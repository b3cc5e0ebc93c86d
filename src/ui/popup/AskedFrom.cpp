#include "ui/popup/AskedFrom.h"

#include "engine/Engine.h"
#include "engine/GenericMonoSingleton.h"
#include "engine/SceneManager.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupBaseManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

/// Counts the learner's touches and keys, from the first list asked for on.
class Presses : public QObject, public GenericMonoSingleton<Presses> {
public:
    static constexpr bool KeepAcrossScenes = true;

    Presses() {
        QCoreApplication::instance()->installEventFilter(this);
        connect(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, this, &Presses::noteOpened);
        noteOpened();
    }
    ~Presses() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    quint64 count = 0;

    /// The count as the popup opened; for one not seen opening, the count of now.
    quint64 atOpening(const PopupBaseImpl* popup) const {
        for (const auto& [opened, presses] : m_openedAt) {
            if (opened == popup)
                return presses;
        }
        return count;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An event passes every window and item on its way, so one press counts more than once: only a change tells.
        const QEvent::Type type = event->type();
        if (type == QEvent::TouchBegin || type == QEvent::MouseButtonPress || type == QEvent::KeyPress)
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    void noteOpened() {
        m_openedAt.removeIf([](const auto& entry) { return entry.first.isNull(); });
        for (PopupBaseImpl* popup : PopupBaseManager::PopupList()) {
            if (std::ranges::find(m_openedAt, popup, [](const auto& entry) { return entry.first.data(); }) ==
                m_openedAt.end())
                m_openedAt.append({popup, count});
        }
    }

    QList<std::pair<QPointer<PopupBaseImpl>, quint64>> m_openedAt;
};

/// A popup that the learner sees as a screen: a toast or the busy sign comes and goes by itself.
bool isScreen(const PopupBaseImpl* popup) {
    return !popup->isClosing() && !qobject_cast<const Popup_ToastMessage*>(popup) &&
           !qobject_cast<const Popup_UGUI_Spinner*>(popup);
}

} // namespace

AskedFrom::AskedFrom() {
    if (!Engine::exists())
        return;
    m_scene = Engine::scenes().activeScene();
    for (PopupBaseImpl* popup : PopupBaseManager::PopupList())
        m_open.append(popup);
    m_presses = Presses::Instance().count;
}

bool AskedFrom::isLeft() const {
    if (!Engine::exists())
        return false;
    if (m_scene.data() != Engine::scenes().activeScene())
        return true;
    // What stood in front may have gone by itself, leaving what stood under it or home: only a screen that opened
    // since and is still open tells that the learner went there, and only if they touched something between the ask
    // and its opening. A screen that came by itself, as news on arrival and the notices queued behind it, is no going
    // on however often they tap it.
    return std::ranges::any_of(PopupBaseManager::PopupList(), [this](PopupBaseImpl* popup) {
        return isScreen(popup) && !popup->isSequencePopup() && !m_open.contains(popup) &&
               Presses::Instance().atOpening(popup) > m_presses;
    });
}

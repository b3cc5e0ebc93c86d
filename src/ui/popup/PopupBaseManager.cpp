#include "ui/popup/PopupBaseManager.h"

#include "content/DownloadRawTexture.h"
#include "engine/Engine.h"
#include "net/ClientLog.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupBase.h"

#include <QQmlIncubator>
#include <QQuickItem>
#include <QScopedValueRollback>

namespace {

constexpr int SortingStep = 10;

} // namespace

void PopupBaseManager::destroy(PopupBaseImpl* popup) {
    // First the view, while all that it binds to is still whole.
    popup->m_building.reset();
    delete popup->view();
    delete popup;
    // The built-in pictures that only it showed.
    SharedTextureController::ReleaseUnused();
}

PopupBaseManager::PopupBaseManager() {
    connect(&Engine::scenes(), &SceneManager::sceneChanging, this, [this](const QString& nextScene) {
        if (nextScene != "TEST")
            closeAllBut(&PopupBaseImpl::survivesSceneLoad);
    });
    connect(&Engine::instance(), &Engine::shuttingDown, this, &PopupBaseManager::destroyAllPopups);
    connect(this, &PopupBaseManager::inputChanged, this, &PopupBaseManager::shieldChanged);
    connect(this, &PopupBaseManager::popupsChanged, this, &PopupBaseManager::shieldChanged);
}

bool PopupBaseManager::isShielded() const {
    return !isInputEnabled() && (m_popups.isEmpty() || !m_popups.last()->answersOverBlocks());
}

PopupBaseManager::~PopupBaseManager() {
    destroyAllPopups();
}

QList<PopupBaseImpl*> PopupBaseManager::PopupList() {
    return Exists() ? Instance().m_popups : QList<PopupBaseImpl*>();
}

PopupBaseImpl* PopupBaseManager::FrontPopup() {
    const auto popups = PopupList();
    return popups.isEmpty() ? nullptr : popups.last();
}

void PopupBaseManager::ClearAll() {
    Instance().closeAllBut(&PopupBaseImpl::survivesClearAll);
}

void PopupBaseManager::ClearAllImmediate() {
    clearSequencePopupSchedule();
    const auto popups = PopupList();
    try {
        for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup)
            (*popup)->closeImmediately();
    } catch (const std::exception& failure) {
        reportFailure("ClearAllImmediate", failure);
    }
    if (Exists())
        Instance().m_popups.clear();
}

void PopupBaseManager::HideAll(bool hide) {
    for (PopupBaseImpl* popup : PopupList())
        popup->setActive(!hide);
}

void PopupBaseManager::clearSequencePopupSchedule() {
    Instance().m_schedule.clear();
    // Were they to stay marked, their closing would drop an entry of the next queue.
    for (auto* popup : Instance().findChildren<PopupBaseImpl*>(Qt::FindDirectChildrenOnly))
        popup->m_isSequencePopup = false;
}

void PopupBaseManager::SetActiveIgnoreScreen(bool active) {
    if (!active)
        RemoveAllIgnoreScreenOnClickCallbacks();
    m_isIgnoreScreenActive = active;
    emit inputChanged();
}

void PopupBaseManager::SetIgnoreScreenOnClickCallback(Callback<> callback) {
    m_ignoreScreenCallbacks.append(std::move(callback));
}

void PopupBaseManager::RemoveAllIgnoreScreenOnClickCallbacks() {
    m_ignoreScreenCallbacks.clear();
}

void PopupBaseManager::OnClickIgnoreScreen() {
    for (const Callback<>& callback : QList(m_ignoreScreenCallbacks))
        callback();
}

void PopupBaseManager::setEventSystemEnabled(bool isEnabled) {
    m_isEventSystemEnabled = isEnabled;
    emit inputChanged();
}

void PopupBaseManager::setLayer(QQuickItem* layer) {
    m_layer = layer;
}

QQuickItem* PopupBaseManager::layer() const {
    return m_layer;
}

void PopupBaseManager::open(PopupBaseImpl* popup) {
    popup->setParent(this);
    if (popup->AllowCancelClose)
        AndroidBackButton::PushCloseInfo({popup, &PopupBaseImpl::OnClickClose});
    m_popups.append(popup);
    SetSortingOrder();
    popup->InitInstance();
    if (m_layer) {
        const QVariant controller = QVariant::fromValue(popup);
        Views& views = Engine::views();
        const QString view = views.nameFor(*popup->metaObject());
        const QVariantMap properties{{"objectName", popup->name()}, {"base", controller}, {"popup", controller}};
        if (m_opensQueued && popup->buildsOverFrames()) {
            // Nobody has tapped for it: rather than hold up a frame that has its own work, it comes a few frames
            // later.
            popup->m_building = views.build(view, m_layer, properties, [popup](QQuickItem* item) {
                popup->m_view = item;
                if (Engine::moments().isOn())
                    Engine::moments().mark("popup_built");
            });
        } else {
            popup->m_view = views.create(view, m_layer, properties);
            // The opener fills the popup once it has it back; it is built when that is done.
            if (Engine::moments().isOn())
                QMetaObject::invokeMethod(this, [] { Engine::moments().mark("popup_built"); }, Qt::QueuedConnection);
        }
    }
    emit popupsChanged();
}

void PopupBaseManager::enqueue(SequencePopupScheduleInfo entry) {
    if (std::ranges::count(m_schedule, entry.EventPopupName, &SequencePopupScheduleInfo::EventPopupName) == 0)
        m_schedule.append(std::move(entry));
    if (m_schedule.size() == 1)
        openNextQueued();
}

void PopupBaseManager::dropQueued(const QString& name) {
    if (!m_schedule.isEmpty() && m_schedule.first().EventPopupName == name) {
        m_schedule.removeFirst();
        openNextQueued();
    }
}

bool PopupBaseManager::canShow(const QMetaObject& type) {
    Views& views = Engine::views();
    return !m_layer || views.exists(views.nameFor(type));
}

void PopupBaseManager::markIfQueued(PopupBaseImpl& popup) {
    if (std::ranges::count(m_schedule, popup.name(), &SequencePopupScheduleInfo::EventPopupName) > 0)
        popup.m_isSequencePopup = true;
}

void PopupBaseManager::openNextQueued() {
    // An entry whose opener has died would hold up the queue for ever.
    while (!m_schedule.isEmpty() && !m_schedule.first().Action)
        m_schedule.removeFirst();
    if (!m_schedule.isEmpty()) {
        const QScopedValueRollback opensQueued(m_opensQueued, true);
        Callback<>(m_schedule.first().Action)();
    }
}

void PopupBaseManager::bringToFront(PopupBaseImpl& popup) {
    if (!m_popups.removeOne(&popup))
        return;
    m_popups.append(&popup);
    SetSortingOrder();
    popup.setActive(true);
    emit popupsChanged();
}

void PopupBaseManager::finishClosing(PopupBaseImpl& popup) {
    m_popups.removeOne(&popup);
    popup.setActive(false);
    stopRoutines(&popup);
    popup.OnDestroy();
    popup.OnDestroyCallback();
    atFrameEnd({&popup, [&popup] { destroy(&popup); }});
    emit popupsChanged();

    if (popup.m_isSequencePopup && !m_schedule.isEmpty()) {
        m_schedule.removeFirst();
        openNextQueued();
    }
}

void PopupBaseManager::closeAllBut(bool (PopupBaseImpl::*survives)() const) {
    clearSequencePopupSchedule();
    try {
        for (PopupBaseImpl* popup : std::as_const(m_popups)) {
            if (!(popup->*survives)())
                popup->close();
        }
    } catch (const std::exception& failure) {
        reportFailure("ClearAll", failure);
    }
    m_popups.removeIf([survives](const PopupBaseImpl* popup) {
        try {
            return popup->isClosing() || !(popup->*survives)();
        } catch (const std::exception&) {
            return true;
        }
    });
    emit popupsChanged();
}

void PopupBaseManager::reportFailure(const char* operation, const std::exception& failure) {
    qWarning().noquote() << "Popup" << operation << "failed:" << failure.what();
    clientLog(QString("Popup ") + operation, ClientLogType::Error, QString::fromUtf8(failure.what()));
}

void PopupBaseManager::destroyAllPopups() {
    m_schedule.clear();
    m_popups.clear();
    const auto popups = findChildren<PopupBaseImpl*>(Qt::FindDirectChildrenOnly);
    std::for_each(popups.rbegin(), popups.rend(), destroy);
}

void PopupBaseManager::SetSortingOrder() {
    int order = 0;
    for (PopupBaseImpl* popup : std::as_const(m_popups)) {
        order += SortingStep;
        if (std::exchange(popup->m_sortingOrder, order) != order)
            emit popup->sortingOrderChanged();
    }
}

InputBlock::InputBlock() : m_manager(&PopupBaseManager::Instance()) {
    ++m_manager->m_inputBlocks;
    emit m_manager->inputChanged();
}

InputBlock::~InputBlock() {
    if (!m_manager || !PopupBaseManager::Exists())
        return;
    --m_manager->m_inputBlocks;
    emit m_manager->inputChanged();
}

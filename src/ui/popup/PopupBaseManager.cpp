#include "ui/popup/PopupBaseManager.h"

#include "content/DownloadRawTexture.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "engine/UtilAppEngine.h"
#include "net/ClientLog.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupBase.h"

#include <QCoreApplication>
#include <QPointerEvent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QScopedValueRollback>

namespace {

constexpr int SortingStep = 10;
/// Spares are made only once the learner has left the game alone this long, in seconds, and as long after a screen
/// asked for them: what a tap opens comes within it, and a spare made meanwhile would hold it up.
constexpr double SparesAfterTouch = 1;

} // namespace

void PopupBaseManager::destroy(PopupBaseImpl* popup) {
    // First the view, while all that it binds to is still whole.
    popup->m_building.reset();
    delete popup->view();
    delete popup;
    // The built-in pictures that only it showed.
    SharedTextureController::ReleaseUnused();
    UtilApp::GiveBackFreedPages();
}

PopupBaseManager::PopupBaseManager() {
    connect(&Engine::scenes(), &SceneManager::sceneChanging, this, [this](const QString& nextScene) {
        // The next screen asks for spares of its own, if any.
        dropSpares();
        if (nextScene != "TEST")
            closeAllBut(&PopupBaseImpl::survivesSceneLoad);
    });
    // The built-in pictures that only the old scene showed, and those painted for it too late to be shown, go once the
    // new scene has stood a frame: by then it holds those that it shows too, its lists included, which so stay.
    connect(&Engine::scenes(), &SceneManager::sceneStarted, this,
            [this] { m_releasingPictures = after(this, 0, &SharedTextureController::ReleaseUnused); });
    connect(&Engine::instance(), &Engine::shuttingDown, this, &PopupBaseManager::destroyAllPopups);
    connect(this, &PopupBaseManager::inputChanged, this, &PopupBaseManager::shieldChanged);
    connect(this, &PopupBaseManager::popupsChanged, this, &PopupBaseManager::shieldChanged);
    QCoreApplication::instance()->installEventFilter(this);
    Engine::views().setIdleTest(
        [manager = QPointer(this)] { return !manager || GameClock::now() - manager->m_lastTouch >= SparesAfterTouch; });
}

bool PopupBaseManager::isShielded() const {
    return !isInputEnabled() && (m_popups.isEmpty() || !m_popups.last()->answersOverBlocks());
}

PopupBaseManager::~PopupBaseManager() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    destroyAllPopups();
}

bool PopupBaseManager::eventFilter(QObject* watched, QEvent* event) {
    // An event passes every window and item on its way, so one press is counted more than once: only a change in the
    // count tells.
    const QEvent::Type type = event->type();
    if (type == QEvent::TouchBegin || type == QEvent::MouseButtonPress || type == QEvent::KeyPress) {
        m_lastTouch = GameClock::now();
        ++m_presses;
        if (auto* press = type != QEvent::KeyPress ? static_cast<QPointerEvent*>(event) : nullptr;
            press && press->pointCount() > 0)
            m_lastPress = {.where = press->point(0).globalPosition(), .at = m_lastTouch};
    }
    return QObject::eventFilter(watched, event);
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

void PopupBaseManager::ClearAllButWaiting() {
    Instance().closeAllBut(
        [](const PopupBaseImpl* popup) { return popup->survivesClearAll() || popup->answersOverBlocks(); });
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
    Instance().m_isQueueHeld = false;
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
    const bool wasEnabled = isInputEnabled();
    m_isEventSystemEnabled = isEnabled;
    noteInputChange(wasEnabled);
}

double PopupBaseManager::inputHeldFor() const {
    return isInputEnabled() ? 0 : GameClock::now() - m_heldSince;
}

void PopupBaseManager::noteInputChange(bool wasEnabled) {
    if (wasEnabled && !isInputEnabled())
        m_heldSince = GameClock::now();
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
    popup->m_pressesAtOpening = m_presses;
    popup->m_pressAtOpening = m_lastPress;
    if (popup->AllowCancelClose)
        AndroidBackButton::PushCloseInfo({popup, &PopupBaseImpl::OnClickClose});
    m_popups.insert(frontPlace(*popup), popup);
    SetSortingOrder();
    popup->InitInstance();
    bool marksBuilt = false;
    if (popup->m_isSpare) {
        // Its view stands already, hidden while the popup was not open.
        popup->m_isSpare = false;
        emit popup->spareChanged();
        popup->setActive(true);
        marksBuilt = true;
    } else if (m_layer) {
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
            marksBuilt = true;
        }
    }
    // The opener fills the popup once it has it back; it is built when that is done.
    if (marksBuilt && Engine::moments().isOn())
        QMetaObject::invokeMethod(this, "markBuilt", Qt::QueuedConnection);
    // What making its view took and freed again goes back at the frame's end, before the next popup is made over it.
    UtilApp::GiveBackFreedPages();
    emit popupsChanged();
}

void PopupBaseManager::markBuilt() {
    Engine::moments().mark("popup_built");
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
    // Only the queue's first entry is being shown, and a marked popup's closing takes that entry off: one of a type
    // further back, opened from the first, is not the queue's yet.
    if (!m_schedule.isEmpty() && m_schedule.first().EventPopupName == popup.name())
        popup.m_isSequencePopup = true;
}

void PopupBaseManager::openNextQueued() {
    // An entry whose opener has died would hold up the queue for ever.
    while (!m_schedule.isEmpty() && !m_schedule.first().Action)
        m_schedule.removeFirst();
    // What the learner asked for is seen through before a popup that comes by itself covers it.
    m_isQueueHeld = !m_schedule.isEmpty() && std::ranges::any_of(m_popups, &PopupBaseImpl::holdsQueue);
    if (!m_schedule.isEmpty() && !m_isQueueHeld) {
        const QScopedValueRollback opensQueued(m_opensQueued, true);
        Callback<>(m_schedule.first().Action)();
    }
}

void PopupBaseManager::bringToFront(PopupBaseImpl& popup) {
    const qsizetype was = m_popups.indexOf(&popup);
    if (was < 0)
        return;
    m_popups.remove(was);
    const qsizetype place = frontPlace(popup);
    m_popups.insert(place, &popup);
    popup.setActive(true);
    // Brought forward by a tap, it is as if it opened on that tap: the second of a double tap does not close it.
    popup.m_pressAtOpening = m_lastPress;
    // Held back under a box that waits, where it already was: nothing has moved, and a popup that comes to the front
    // whenever the popups change, as a toast does, must not keep trying.
    if (place == was && place < m_popups.size() - 1)
        return;
    // In front of all but the boxes that wait, it is the next that the back key closes once they are answered.
    AndroidBackButton::RaiseOwnedBy(&popup);
    SetSortingOrder();
    emit popupsChanged();
}

PopupBaseImpl* PopupBaseManager::WaitingFront() {
    const auto popups = PopupList();
    const auto front = std::ranges::find_if(popups.crbegin(), popups.crend(),
                                            [](const PopupBaseImpl* popup) { return !popup->isClosing(); });
    return front != popups.crend() && (*front)->answersOverBlocks() ? *front : nullptr;
}

bool PopupBaseManager::IsHoldingOpen() {
    // Closing included: the question before an ad opens the ad only once it has gone.
    return std::ranges::any_of(PopupList(), &PopupBaseImpl::holdsQueue);
}

qsizetype PopupBaseManager::frontPlace(const PopupBaseImpl& popup) const {
    // A box that something waits on, such as whether to try the server again, stays over what opens or comes to the
    // front after it: covered, it could never be answered.
    if (popup.answersOverBlocks())
        return m_popups.size();
    const auto waits = [](const PopupBaseImpl* open) { return open->answersOverBlocks() && !open->isClosing(); };
    return std::ranges::find_if(m_popups, waits) - m_popups.begin();
}

void PopupBaseManager::finishClosing(PopupBaseImpl& popup) {
    m_popups.removeOne(&popup);
    dropSparesOf(popup);
    popup.setActive(false);
    stopRoutines(&popup);
    popup.OnDestroy();
    popup.OnDestroyCallback();
    atFrameEnd({&popup, [&popup] { destroy(&popup); }});
    emit popupsChanged();

    if (std::ranges::count(m_spares, popup.metaObject(), &Spare::type) > 0)
        followWithSpares();

    if (popup.m_isSequencePopup && !m_schedule.isEmpty()) {
        m_schedule.removeFirst();
        openNextQueued();
    } else if (m_isQueueHeld && popup.holdsQueue()) {
        // It goes on, unless what this one opened as it closed, as the ad after its question, holds it in turn.
        openNextQueued();
    }
}

void PopupBaseManager::closeAllBut(const std::function<bool(const PopupBaseImpl*)>& survives) {
    clearSequencePopupSchedule();
    try {
        for (PopupBaseImpl* popup : std::as_const(m_popups)) {
            if (!survives(popup))
                popup->close();
        }
    } catch (const std::exception& failure) {
        reportFailure("ClearAll", failure);
    }
    m_popups.removeIf([&survives](const PopupBaseImpl* popup) {
        try {
            return popup->isClosing() || !survives(popup);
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

void PopupBaseManager::keepSpare(const QMetaObject& type, Factory factory, const PopupBaseImpl* owner) {
    const auto kept = std::ranges::find(m_spares, &type, &Spare::type);
    if (kept == m_spares.end()) {
        m_spares.append({.type = &type, .factory = factory});
        if (owner)
            m_spares.last().owners.append(owner);
    } else if (!kept->owners.isEmpty()) {
        // Kept by popups so far: the screen's keeping, with no owner, outlasts theirs.
        if (!owner)
            kept->owners.clear();
        else if (!kept->owners.contains(owner))
            kept->owners.append(owner);
    }
    // The screen that asks has work of its own as it arrives: its spares wait as they would after a touch.
    m_lastTouch = GameClock::now();
    followWithSpares();
}

void PopupBaseManager::followWithSpares() {
    if (!m_makingSpares.isRunning())
        m_makingSpares = makeSpares();
}

Routine PopupBaseManager::makeSpares() {
    // One at a time, and each only once the learner has left the game alone for a while: a build that had started
    // would hand lists its way of building too, and what a screen builds as it arrives would come frames later.
    bool hasMade = false;
    for (;;) {
        const double quiet = GameClock::now() - m_lastTouch;
        if (quiet < SparesAfterTouch) {
            co_await seconds(SparesAfterTouch - quiet);
            continue;
        }
        const auto isOpen = [this](const QMetaObject* type) {
            return std::ranges::any_of(m_popups,
                                       [type](const PopupBaseImpl* open) { return open->metaObject() == type; });
        };
        const auto next = std::ranges::find_if(
            m_spares, [&](const Spare& spare) { return !spare.popup && !isOpen(spare.type) && canShow(*spare.type); });
        if (next == m_spares.end() || !m_layer) {
            // Making them, and closing the popup that a new spare follows, left script garbage. Were it left, the
            // collector would take a few milliseconds over it in whichever frame allocates enough next, often that
            // of the popup that the learner's tap opens: it goes in the next frame instead, which has nothing else
            // to do while the learner still leaves the game alone.
            if (hasMade) {
                co_await nextFrame();
                // A touch in that frame: the collection waits until the game is left alone again.
                if (GameClock::now() - m_lastTouch < SparesAfterTouch)
                    continue;
                Engine::views().qmlEngine().collectGarbage();
            }
            co_return;
        }
        const QMetaObject* type = next->type;
        makeSpare(*next);
        hasMade = true;
        co_await until([this, type] {
            const auto spare = std::ranges::find(m_spares, type, &Spare::type);
            return spare == m_spares.end() || !spare->popup || spare->popup->m_view;
        });
    }
}

void PopupBaseManager::makeSpare(Spare& spare) {
    PopupBaseImpl* popup = spare.factory();
    popup->setParent(this);
    popup->m_isSpare = true;
    popup->m_isActive = false; // which hides its view
    spare.popup = popup;
    popup->prepareSpare();
    const QVariant controller = QVariant::fromValue(popup);
    Views& views = Engine::views();
    popup->m_building = views.build(
        views.nameFor(*spare.type), m_layer,
        {{"objectName", popup->name()}, {"base", controller}, {"popup", controller}},
        [popup](QQuickItem* item) {
            popup->m_view = item;
            UtilApp::GiveBackFreedPages();
        },
        Views::Pace::WhenIdle);
}

void PopupBaseManager::dropSpares() {
    m_makingSpares.stop();
    for (const Spare& spare : std::exchange(m_spares, {}))
        letGo(spare);
}

void PopupBaseManager::letGo(const Spare& spare) {
    if (PopupBaseImpl* popup = spare.popup)
        atFrameEnd({popup, [popup] { destroy(popup); }});
}

void PopupBaseManager::dropSparesOf(const PopupBaseImpl& owner) {
    const auto isGone = [&owner](const QPointer<const PopupBaseImpl>& kept) { return !kept || kept == &owner; };
    for (auto spare = m_spares.begin(); spare != m_spares.end();) {
        const bool isKeptByPopups = !spare->owners.isEmpty(); // none: the screen keeps it
        if (isKeptByPopups)
            spare->owners.removeIf(isGone);
        if (!isKeptByPopups || !spare->owners.isEmpty()) {
            ++spare;
            continue;
        }
        letGo(*spare);
        spare = m_spares.erase(spare);
    }
}

PopupBaseImpl* PopupBaseManager::takeSpare(const QMetaObject& type) {
    const auto spare = std::ranges::find(m_spares, &type, &Spare::type);
    if (spare == m_spares.end() || !spare->popup)
        return nullptr;
    PopupBaseImpl* popup = std::exchange(spare->popup, nullptr);
    if (popup->m_building && !popup->m_view)
        popup->m_building->forceCompletion();
    popup->m_building.reset();
    if (!popup->m_view) {
        destroy(popup);
        return nullptr;
    }
    return popup;
}

void PopupBaseManager::destroyAllPopups() {
    m_makingSpares.stop();
    m_spares.clear();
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
    const bool wasEnabled = m_manager->isInputEnabled();
    ++m_manager->m_inputBlocks;
    m_manager->noteInputChange(wasEnabled);
}

InputBlock::~InputBlock() {
    if (!m_manager || !PopupBaseManager::Exists())
        return;
    const bool wasEnabled = m_manager->isInputEnabled();
    --m_manager->m_inputBlocks;
    m_manager->noteInputChange(wasEnabled);
}

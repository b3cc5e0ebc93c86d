#pragma once

#include "core/Callback.h"
#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "ui/popup/LanguageInfo.h"
#include "ui/popup/Press.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

class PopupBaseImpl;
class QQuickItem;

/// What all popups share: their stacking order, the queue of those that open one after another, and the two ways of
/// holding off touches.
class PopupBaseManager : public QObject, public GenericMonoSingleton<PopupBaseManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one, and the window is given it")
    Q_PROPERTY(bool ignoreScreenActive MEMBER m_isIgnoreScreenActive NOTIFY inputChanged)
    /// Touches are kept from every popup: input is off and the front popup does not answer over that.
    Q_PROPERTY(bool shielded READ isShielded NOTIFY shieldChanged)
public:
    static constexpr bool KeepAcrossScenes = true;

    PopupBaseManager();
    ~PopupBaseManager() override;

    /// The open popups, the front one last. A box that waits for an answer (answersOverBlocks()) stays in front of
    /// those that open or come to the front after it; the others keep the order in which they opened or came forward.
    static QList<PopupBaseImpl*> PopupList();
    static PopupBaseImpl* FrontPopup();
    /// The front popup that is not on its way out, when it is a box that waits for an answer; else null. Until it is
    /// answered, the back key is its alone.
    static PopupBaseImpl* WaitingFront();
    /// Whether a popup that holds the queue (holdsQueue()) is open or on its way out, as an ad that the learner
    /// watches: a link or a push from outside waits for it too.
    static bool IsHoldingOpen();

    /// Closes every popup but the exam's at the end of the frame, and empties the queue.
    static void ClearAll();
    /// As ClearAll(), but a box that waits for an answer stays, as over a scene load: a link lands behind it.
    static void ClearAllButWaiting();
    /// Closes every popup now, and empties the queue.
    static void ClearAllImmediate();
    // A popup that fails to close stops either of them: the failure goes to the server's log, and the list and the
    // queue are emptied all the same.
    static void HideAll(bool hide);
    static void clearSequencePopupSchedule();

    /// Keeps a spare of the type, made ahead in frames that leave room for it, for the next opening to take: for
    /// popups that a tap on the screen at hand is likely to open, which then only have to be filled. A spare is made
    /// anew whenever no popup of the type is open and none is waiting, until the next screen comes, which lets the
    /// spares go. PopupCreator::KeepSpare() is the way to ask for one. A popup that asks for it names itself as the
    /// `owner`: that spare goes as soon as the last popup that asked for it has closed, unless the screen asks for it
    /// too, which keeps it as long as the screen stands.
    using Factory = PopupBaseImpl* (*)();
    void keepSpare(const QMetaObject& type, Factory factory, const PopupBaseImpl* owner = nullptr);
    /// The spare of the type, made whole now if it was still being made; null if there is none.
    PopupBaseImpl* takeSpare(const QMetaObject& type);

    /// The language in which popups are written, from the interface language of when the manager was made.
    static LanguageInfo& PopupLanguage() { return Instance().m_popupLanguage; }

    /// The blocking screen lies over all popups and hands its taps to the callbacks, which hiding it removes.
    void SetActiveIgnoreScreen(bool active);
    void SetIgnoreScreenOnClickCallback(Callback<> callback);
    void RemoveAllIgnoreScreenOnClickCallbacks();
    Q_INVOKABLE void OnClickIgnoreScreen();

    /// The switch of the `EventSystem`: while it is off no touch reaches any screen. Prefer an InputBlock.
    void setEventSystemEnabled(bool isEnabled);
    bool isInputEnabled() const { return m_isEventSystemEnabled && m_inputBlocks == 0; }
    /// Seconds on the game clock for which touches have been held off without a break; 0 while they are let through.
    double inputHeldFor() const;
    bool isShielded() const;
    /// How many touches and keys the learner has pressed so far.
    quint64 presses() const { return m_presses; }
    /// The learner's last touch or click.
    const Press& lastPress() const { return m_lastPress; }
    /// Counts as one of the learner's presses an act of theirs from outside the game, as a link or a push that they
    /// opened: what opens from it is where they went, over an answer asked for before it.
    void countPressFromOutside() { ++m_presses; }

    /// Where popups are drawn. Without a layer they run with no view.
    void setLayer(QQuickItem* layer);
    QQuickItem* layer() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void inputChanged();
    void shieldChanged();
    /// A popup has opened, closed or come to the front.
    void popupsChanged();

private slots:
    void markBuilt();

private:
    friend class InputBlock;
    friend class PopupBaseImpl;
    friend class PopupCreator;

    struct SequencePopupScheduleInfo {
        QString EventPopupName;
        Callback<> Action;
    };
    struct Spare {
        const QMetaObject* type = nullptr;
        Factory factory = nullptr;
        QPointer<PopupBaseImpl> popup;
        /// The open popups that asked for it; none if the screen did.
        QList<QPointer<const PopupBaseImpl>> owners;
    };

    static void destroy(PopupBaseImpl* popup);

    void open(PopupBaseImpl* popup);
    void enqueue(SequencePopupScheduleInfo entry);
    void markIfQueued(PopupBaseImpl& popup);
    /// Lets the queue go past a popup that could not be opened.
    void dropQueued(const QString& name);
    bool canShow(const QMetaObject& type);
    void openNextQueued();
    void bringToFront(PopupBaseImpl& popup);
    /// Where a popup that opens or comes to the front goes in the order of the open ones.
    qsizetype frontPlace(const PopupBaseImpl& popup) const;
    void finishClosing(PopupBaseImpl& popup);
    void closeAllBut(const std::function<bool(const PopupBaseImpl*)>& survives);
    static void reportFailure(const char* operation, const std::exception& failure);
    void destroyAllPopups();
    void followWithSpares();
    Routine makeSpares();
    void makeSpare(Spare& spare);
    void dropSpares();
    /// Destroys a spare's popup, made or half-made, once the frame ends.
    void letGo(const Spare& spare);
    /// Lets go the spares that only the closing popup still kept.
    void dropSparesOf(const PopupBaseImpl& owner);
    void SetSortingOrder();
    /// Keeps the start of the hold on touches, from a change of the switch or of the blocks that had them let through.
    void noteInputChange(bool wasEnabled);

    QList<PopupBaseImpl*> m_popups;
    QList<SequencePopupScheduleInfo> m_schedule;
    QList<Spare> m_spares;
    Routine m_makingSpares;
    Routine m_releasingPictures;
    double m_lastTouch = 0; ///< On the game clock.
    quint64 m_presses = 0;
    Press m_lastPress;
    QPointer<QQuickItem> m_layer;
    /// While a queued popup's opener runs; such a popup's view may be built over several frames.
    bool m_opensQueued = false;
    /// The queue's next popup waits for an open one that holds the queue to close.
    bool m_isQueueHeld = false;
    QList<Callback<>> m_ignoreScreenCallbacks;
    LanguageInfo m_popupLanguage;
    bool m_isIgnoreScreenActive = false;
    bool m_isEventSystemEnabled = true;
    int m_inputBlocks = 0;
    double m_heldSince = 0; ///< On the game clock, while touches are held off.
};

/// Keeps touches from every screen for as long as it lives. As a local of a routine it gives input back however the
/// routine ends.
class InputBlock {
public:
    InputBlock();
    ~InputBlock();
    Q_DISABLE_COPY_MOVE(InputBlock)

private:
    QPointer<PopupBaseManager> m_manager;
};

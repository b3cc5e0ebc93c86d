#pragma once

#include "core/Callback.h"
#include "engine/Switchable.h"
#include "ui/popup/PopupBaseTopUI.h"
#include "ui/popup/Press.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlIncubator;
class QQuickItem;

namespace ThPacket {
class Message;
}

/// The controller of a popup; PopupCreator opens it. Its view, `<Class>View.qml`, is a DialogFrame, SheetFrame,
/// PageFrame or bare PopupFrame that declares `required property <Class> popup`.
///
///     class Popup_Notice : public PopupBaseImpl, public SingletonPopupBase<Popup_Notice> {
///         Q_OBJECT
///         QML_ELEMENT
class PopupBaseImpl : public QObject, public Switchable {
    Q_OBJECT
    Q_INTERFACES(Switchable)
    QML_ELEMENT
    QML_UNCREATABLE("PopupCreator opens popups")
    Q_PROPERTY(PopupBaseTopUI* top READ top CONSTANT)
    Q_PROPERTY(int sortingOrder READ sortingOrder NOTIFY sortingOrderChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    /// Made ahead and waiting, hidden, to be opened: what animates as the view appears waits for it to be false.
    Q_PROPERTY(bool spare READ isSpare NOTIFY spareChanged)
public:
    PopupBaseImpl();
    ~PopupBaseImpl() override;

    Callback<> OnDestroyCallback;
    Callback<> OnClickGuideCallback;
    /// The server message that the opener handed over, if any.
    std::shared_ptr<ThPacket::Message> InitialResource;

    Q_INVOKABLE virtual void OnClickClose();
    Q_INVOKABLE virtual void OnClickGuide();
    void ToFront();

    /// Closes the popup at the end of this frame, whatever its OnClickClose() would do. Until then it counts as open.
    void close();
    /// Closes it now. Only its memory lasts until the end of the frame, so the caller may be the popup itself.
    void closeImmediately();
    bool isClosing() const { return m_state != State::Open; }

    /// An inactive popup stays open, but is neither drawn nor touched.
    void setActive(bool isActive);
    bool isActive() const override { return m_isActive; }

    QString name() const;
    PopupBaseTopUI* top() { return &m_top; }
    QQuickItem* view() const;
    int sortingOrder() const { return m_sortingOrder; }
    bool isSpare() const { return m_isSpare; }
    /// Whether it opened from the queue of popups that open one after another, as the notices on arrival do.
    bool isSequencePopup() const { return m_isSequencePopup; }
    /// The count of the learner's presses as it opened (PopupBaseManager::presses()).
    quint64 pressesAtOpening() const { return m_pressesAtOpening; }
    /// The learner's last touch or click when it opened.
    const Press& pressAtOpening() const { return m_pressAtOpening; }

    /// Whether the back key does nothing while this popup is open.
    virtual bool blocksBackKey() const { return false; }
    /// Whether, in front, it takes touches while the screens keep them away: a box that asks the learner something,
    /// such as whether to try the server again, would otherwise wait for an answer that no touch could give.
    virtual bool answersOverBlocks() const { return false; }
    /// Whether a change of scene leaves this popup open.
    virtual bool survivesSceneLoad() const { return survivesClearAll(); }
    /// Whether closing every popup leaves this one open.
    virtual bool survivesClearAll() const { return false; }
    /// Whether its view, when the queue of popups opens it, may be built over the next frames rather than in the
    /// frame that opens it: for a large view that comes by itself, while nothing is tapped that it would cover.
    virtual bool buildsOverFrames() const { return false; }
    /// Whether the queue of popups waits while this one is open: for what the learner asked for and sees through, as
    /// an ad and the question asked before it, which a notice that opens by itself would cover.
    virtual bool holdsQueue() const { return false; }

signals:
    void sortingOrderChanged();
    void activeChanged();
    void spareChanged();

protected:
    /// The set-up: runs once, when the popup has joined the open ones and before its view is made.
    virtual void InitInstance() {}
    /// Runs on a spare before its view is made: a list may take stand-ins for what usually comes, whose rows the view
    /// then makes ahead for the content to fill.
    virtual void prepareSpare() {}
    /// Runs as the popup closes, before `OnDestroyCallback`. It does not run when the game shuts down.
    virtual void OnDestroy() {}

    /// For an OnClickClose() that the back key reached and that ignores it for now, as while something plays: the key
    /// took the popup's entry off its stack, and its next press comes to this popup again rather than to what lies
    /// below. Also puts the entry on top where it already is further down.
    void keepBackKey();

    /// Set it in the constructor to have the back key close a popup that has no title bar.
    bool AllowCancelClose = false;

private:
    friend class PopupBaseManager;
    enum class State { Open, Closing, Closed };

    PopupBaseTopUI m_top{*this};
    QPointer<QQuickItem> m_view;
    /// The view while it is being built over several frames.
    std::unique_ptr<QQmlIncubator> m_building;
    State m_state = State::Open;
    int m_sortingOrder = 0;
    quint64 m_pressesAtOpening = 0;
    Press m_pressAtOpening;
    bool m_isActive = true;
    bool m_isSequencePopup = false;
    bool m_isSpare = false;
};

namespace detail {
PopupBaseImpl* findOpenPopup(const QMetaObject& type);
}

/// Second base of a popup type of which at most one is open.
template <class T>
class SingletonPopupBase {
public:
    /// The open popup, or null. Only PopupCreator opens one.
    static T* Instance() { return static_cast<T*>(detail::findOpenPopup(T::staticMetaObject)); }
    static bool Exists() { return Instance() != nullptr; }

    static void Delete() {
        if (PopupBaseImpl* popup = Instance())
            popup->close();
    }

    static void DeleteImmediate() {
        if (PopupBaseImpl* popup = Instance())
            popup->closeImmediately();
    }
};

/// Second base of a popup type that may be open many times at once.
template <class T>
class NonSingletonPopupBase {};

#pragma once

#include <QPointer>

class PopupBaseImpl;

/// Where the learner stood as a list that opens from its answer was asked for. A failed try lets touches through while
/// the request goes again, and its answer may come once the learner has gone on by their own taps: to another scene,
/// or to a screen that opened in front since. The answer then keeps what it brings, and opens nothing over where they
/// are. A screen that went by itself, as the loading screen fades or a tab's page gives way, leaves them where they
/// asked.
///
/// A screen that asks for what opens over it names itself: the learner has gone on also once it has closed, as by
/// their going back. Naming none is the plain form.
///
///     BoardListReq(..., {this, [asked = AskedFrom()](const auto& page) { if (!asked.isLeft()) open(page); }});
class AskedFrom {
public:
    AskedFrom();
    explicit AskedFrom(const PopupBaseImpl* screen);

    bool isLeft() const;
    /// Whether the scene it was asked in has given way to another, as to a lesson or to signing in again, or a load to
    /// one has begun: for what comes by itself, which waits for no screen of the learner's.
    bool isSceneLeft() const;

    /// Whether the popup is one that the learner sees as a screen, open and not closing: a toast or the busy sign
    /// comes and goes by itself.
    static bool isScreen(const PopupBaseImpl* popup);

private:
    QPointer<QObject> m_scene;
    QPointer<const PopupBaseImpl> m_screen;
    bool m_hasScreen = false;
    quint64 m_loads = 0;
    quint64 m_presses = 0;
};

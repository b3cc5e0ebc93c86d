#pragma once

#include <QPointer>

class PopupBaseImpl;

/// Where the learner stood as a list that opens from its answer was asked for. A failed try lets touches through while
/// the request goes again, and its answer may come once the learner has gone on by their own taps: to another scene,
/// or to another screen in front. The answer then keeps what it brings, and opens nothing over where they are.
///
///     BoardListReq(..., {this, [asked = AskedFrom()](const auto& page) { if (!asked.isLeft()) open(page); }});
class AskedFrom {
public:
    AskedFrom();

    bool isLeft() const;

private:
    QPointer<QObject> m_scene;
    QPointer<PopupBaseImpl> m_front;
    bool m_hadFront = false;
    quint64 m_presses = 0;
};

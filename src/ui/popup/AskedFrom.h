#pragma once

#include <QPointer>

/// Where the learner stood as a list that opens from its answer was asked for. A failed try lets touches through while
/// the request goes again, and its answer may come once the learner has gone on by their own taps: to another scene,
/// or to a screen that opened in front since. The answer then keeps what it brings, and opens nothing over where they
/// are. A screen that went by itself, as the loading screen fades or a tab's page gives way, leaves them where they
/// asked.
///
///     BoardListReq(..., {this, [asked = AskedFrom()](const auto& page) { if (!asked.isLeft()) open(page); }});
class AskedFrom {
public:
    AskedFrom();

    bool isLeft() const;

private:
    QPointer<QObject> m_scene;
    quint64 m_presses = 0;
};

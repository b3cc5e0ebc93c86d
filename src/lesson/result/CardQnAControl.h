#pragma once

#include "profile/NotificationsBadgeControl1.h"

/// The counts of a card's memos and questions, as badges on the result screen's memo and question buttons.
class CardQnAControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the result screen makes it")
    Q_PROPERTY(NotificationsBadgeControl1* memoBadge READ memoBadge CONSTANT)
    Q_PROPERTY(NotificationsBadgeControl1* qnaBadge READ qnaBadge CONSTANT)
    Q_PROPERTY(bool enabled MEMBER m_isEnabled NOTIFY enabledChanged)
public:
    using QObject::QObject;

    int MemoCount = 0;
    int QnACount = 0;

    void Init(int memoCount, int qnaCount) { SetCount(memoCount, qnaCount); }
    /// A memo or a question written since the result came.
    void SetCount(int memoCount, int qnaCount);
    void Refresh();
    void SetEnable(bool on);

    NotificationsBadgeControl1* memoBadge() { return &m_memoBadge; }
    NotificationsBadgeControl1* qnaBadge() { return &m_qnaBadge; }

signals:
    void enabledChanged();

private:
    NotificationsBadgeControl1 m_memoBadge{this};
    NotificationsBadgeControl1 m_qnaBadge{this};
    bool m_isEnabled = true;
};

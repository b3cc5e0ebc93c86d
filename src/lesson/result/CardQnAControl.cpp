#include "lesson/result/CardQnAControl.h"

void CardQnAControl::SetCount(int memoCount, int qnaCount) {
    MemoCount = memoCount;
    QnACount = qnaCount;
    Refresh();
}

/// A badge hides a count of none, and shows "+999" above 999.
void CardQnAControl::Refresh() {
    m_memoBadge.Init(MemoCount);
    m_qnaBadge.Init(QnACount);
}

void CardQnAControl::SetEnable(bool on) {
    if (std::exchange(m_isEnabled, on) != on)
        emit enabledChanged();
}

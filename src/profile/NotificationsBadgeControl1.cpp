/*
 * Turns a count or a new mark into badge text and visibility, and signals the change once both are
 * set.
 */
#include "profile/NotificationsBadgeControl1.h"

QString NotificationsBadgeControl1::countText(int count, int maximumCount) {
    return count > maximumCount ? '+' + QString::number(maximumCount) : QString::number(count);
}

void NotificationsBadgeControl1::Init(int count) {
    // The full number is kept, so Minus() counts down from 1001 to 1000 while the text stays
    // "+999".
    Count = count;
    m_text = countText(count, m_maximumCount);
    Show(count > 0);
}

void NotificationsBadgeControl1::Init(int count, int maximumCount) {
    m_maximumCount = maximumCount;
    Init(count);
}

void NotificationsBadgeControl1::Init(bool isNew) {
    if (isNew)
        m_text = "N";
    Show(isNew);
}

void NotificationsBadgeControl1::Show(bool isShow) {
    m_isShown = isShow;
    emit changed();
}

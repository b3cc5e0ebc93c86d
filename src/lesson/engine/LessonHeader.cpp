/*
 * Holds the header's values for QML. Every setter emits the one shared signal, so a single change
 * makes all bindings read again; the account's currency signal is passed on the same way, as the
 * gold keys are not stored here.
 */
#include "lesson/engine/LessonHeader.h"

#include "core/Format.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"

LessonHeader::LessonHeader(QObject* parent) : QObject(parent) {
    connect(&AccountEvents::Instance(), &AccountEvents::currenciesChanged, this, &LessonHeader::changed);
}

void LessonHeader::setTitle(const QString& title) {
    m_title = title;
    emit changed();
}

void LessonHeader::setCard(const QString& course, const QString& cardNumber) {
    m_course = course;
    m_cardNumber = cardNumber;
    emit changed();
}

void LessonHeader::setCloseShown(bool isShown) {
    m_isCloseShown = isShown;
    emit changed();
}

void LessonHeader::SetActiveGuideButton(bool active) {
    m_isGuideShown = active && !isTutorial();
    emit changed();
}

void LessonHeader::SetCardRange(int current, int total) {
    // The bar never gets shorter than this: card 1 of 20 would be 0.05 and is shown as 0.121.
    // Without a total only the count is cleared, and the value stays as it was.
    constexpr qreal LeastVisibleValue = 0.121;
    m_rangeCount.clear();
    if (total > 0) {
        m_rangeCount = format("{0}/{1}", std::min(current, total), total);
        m_rangeValue = std::max(LeastVisibleValue, static_cast<qreal>(current) / total);
    }
    emit changed();
}

int LessonHeader::goldKeys() {
    return MyAccount::GoldKey();
}

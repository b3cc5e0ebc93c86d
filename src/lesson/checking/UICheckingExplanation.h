#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "tables/Card.h"

/// The heading of a card's tip, in the screen's language where the kind of tip has one.
QString headingOf(const Card::Explanation& tip);

/// The sheet that explains a card: its sentence, what that means, and the card's tips.
class UICheckingExplanation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(QString sentence MEMBER m_sentence NOTIFY filled)
    Q_PROPERTY(QString interpretation MEMBER m_interpretation NOTIFY filled)
    /// Each has a `title` and a `content`.
    Q_PROPERTY(QVariantList tips MEMBER m_tips NOTIFY filled)
    Q_PROPERTY(bool bottomButtonsShown MEMBER m_areBottomButtonsShown NOTIFY filled)
    Q_PROPERTY(bool leadsToRetry READ leadsToRetry NOTIFY shownChanged)
    /// After a wrong answer to a sentence, the learner may ask the other learners about it.
    Q_PROPERTY(bool askTutorShown READ isAskTutorShown NOTIFY shownChanged)
public:
    using QObject::QObject;

    /// A null card changes nothing.
    void Init(const std::shared_ptr<Card>& card, bool activeBottomButtons);
    void OnClickShow() { setShown(true); }
    void ResetPosition() { setShown(false); }
    bool isShown() const { return m_isShown; }

    /// Also starts the question again, unless the lesson has reached its result.
    Q_INVOKABLE void OnClickClose();
    /// Asks a tutor about the learner's answer to a sentence question.
    Q_INVOKABLE void OnClickStudyQuestion();
    Q_INVOKABLE void OnClickMemo();
    Q_INVOKABLE void OnClickQuestion();
    Q_INVOKABLE void OnClickDictionary();

signals:
    void shownChanged();
    void filled();

private:
    static bool leadsToRetry();
    bool isAskTutorShown() const;
    void setShown(bool isShown);

    std::shared_ptr<Card> m_Card;
    QString m_sentence;
    QString m_interpretation;
    QVariantList m_tips;
    bool m_areBottomButtonsShown = false;
    bool m_isShown = false;
};

#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

enum class QuizStopType;
struct Card;

/// The bubble that tells what comes next: the meaning of the next card, or a quiz.
class ResultNextGroupControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER m_IsEnable NOTIFY changed)
    Q_PROPERTY(bool announcesQuiz MEMBER m_announcesQuiz NOTIFY changed)
    Q_PROPERTY(QString titleKey MEMBER m_titleKey NOTIFY changed)
    Q_PROPERTY(QString interpretation MEMBER m_interpretation NOTIFY changed)
public:
    using QObject::QObject;

    /// Starts loading the next card, if one follows.
    void Init(QuizStopType stopType);
    /// Shows nothing if neither a quiz is due nor the next card has come.
    void Show(QuizStopType stopType);
    void Hide();

signals:
    void changed();

private:
    /// Any touch puts the bubble away, and still reaches what it was meant for.
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::shared_ptr<Card> m_Card;
    bool m_IsEnable = false;
    bool m_announcesQuiz = false;
    QString m_titleKey = "ui_text_result_next_sentence";
    QString m_interpretation;
};

/// The bubble that asks a new learner, once a day, whether another course would suit better.
class ResultRecommendCourseControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
public:
    using QObject::QObject;

    void Init();
    void Hide();
    Q_INVOKABLE void OnClickRecommend();

signals:
    void changed();

private:
    Routine m_hiding;
    bool m_isShown = false;
};

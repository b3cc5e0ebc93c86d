#pragma once

#include "ui/popup/PopupBase.h"

/// After a wrong answer in a lesson: the correct answer beside the learner's, and a question about them for the
/// study board. One question a lesson.
class Popup_StudyQuestion : public PopupBaseImpl, public SingletonPopupBase<Popup_StudyQuestion> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString correctAnswer MEMBER m_correctAnswer NOTIFY changed)
    Q_PROPERTY(QString incorrectAnswer MEMBER m_incorrectAnswer NOTIFY changed)
public:
    static void Create(const QString& correctAnswer, const QString& incorrectAnswer);
    void Init(const QString& correctAnswer, const QString& incorrectAnswer);
    Q_INVOKABLE void OnClickSubmit(const QString& text);

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void Post(const QString& message);

    QString m_correctAnswer;
    QString m_incorrectAnswer;
};

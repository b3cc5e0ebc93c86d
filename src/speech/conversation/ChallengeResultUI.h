#pragma once

#include "profile/UserExpGage.h"
#include "speech/conversation/ConversationItemControl.h"

/// The score of a conversation, which counts up beside the other learners' average, and the experience that it gave.
class ChallengeResultUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList grades MEMBER m_grades NOTIFY changed)
    Q_PROPERTY(QString totalGrade MEMBER m_totalGrade NOTIFY changed)
    Q_PROPERTY(int totalScore MEMBER TotalScore NOTIFY changed)
    Q_PROPERTY(int comparison READ comparison CONSTANT)
    Q_PROPERTY(bool counting MEMBER m_isCounting NOTIFY changed)
    Q_PROPERTY(bool levelShown READ levelShown NOTIFY changed)
    Q_PROPERTY(QString gainedExp MEMBER m_gainedExp NOTIFY changed)
    Q_PROPERTY(UserExpGage* gauge READ gauge CONSTANT)
public:
    /// What differs between the screens that show a score.
    struct Rules {
        Grade (*gradeOf)(int score) = LearningExtensions::GetGrade;
        bool (*counts)(const ConversationLine&) = Conversation::isScored;
    };

    using QObject::QObject;

    /// Lists the lesson's conversation with its results, as far as the first line that failed.
    void Init(ConversationList& list, const Conversation::ResultAnswer& resultInfo);
    void score(ConversationList& list, const ConversationLines& lines, Rules rules);

    static int comparison() { return 79; }
    QString totalGrade() const { return m_totalGrade; }
    UserExpGage* gauge() { return &m_gauge; }
    /// The server's answer to the conversation last shown, whose level the gauge celebrates as it fills.
    const Conversation::ResultAnswer& answer() const { return m_answer; }
    /// The level's gauge shows with the server's answer.
    bool levelShown() const { return m_answer != nullptr; }

    QList<int> Scores;
    int TotalScore = 0;

signals:
    void changed();

private:
    Routine countUp();
    Routine PlayExp(Conversation::ResultAnswer resultInfo);

    UserExpGage m_gauge{this};
    Conversation::ResultAnswer m_answer;
    QStringList m_grades;
    QString m_totalGrade;
    QString m_gainedExp;
    bool m_isCounting = false;
};

#pragma once

#include "speech/conversation/ChallengeResultUI.h"
#include "ui/popup/PopupBase.h"

/// The result of a conversation in the beta experience. Once every course on offer is done, it leads to the survey.
class UIResultConversation : public PopupBaseImpl, public SingletonPopupBase<UIResultConversation> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString courseName READ courseName CONSTANT)
    Q_PROPERTY(ConversationList* lines READ lines CONSTANT)
    Q_PROPERTY(ChallengeResultUI* result READ result CONSTANT)
public:
    void Init();
    /// A little stricter about A+ than a challenge is.
    static Grade GetGrade(int score);

    Q_INVOKABLE void OnClickRetry();
    Q_INVOKABLE void OnClickExit();

    QString courseName() const;
    ConversationList* lines() { return &m_lines; }
    ChallengeResultUI* result() { return &m_result; }

private:
    void logResults() const;
    void offerSurvey();

    ConversationList m_lines{this};
    ChallengeResultUI m_result{this};
};

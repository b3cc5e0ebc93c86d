#pragma once

#include "speech/conversation/ChallengeOptionUI.h"
#include "speech/conversation/ChallengeResultUI.h"
#include "speech/conversation/ConversationPopup.h"

/// Why the challenge popup opens.
struct ChallengeMode {
    bool isTest = false; ///< The conversation that ends a unit, rather than the course's final one.
    bool isStart = true; ///< Before the conversation, rather than with its result.
    bool isPassed = false;
    Conversation::ResultAnswer resultInfo{};
    bool tryQuiz = false; ///< From the classroom's quiz button.
};

/// Where the learner prepares a conversation challenge, and comes back to for its result.
class Popup_UGUI_Challenge : public ConversationPopup, public SingletonPopupBase<Popup_UGUI_Challenge> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString courseName MEMBER m_courseName NOTIFY changed)
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(bool test READ isTest NOTIFY changed)
    Q_PROPERTY(bool optionsShown READ areOptionsShown NOTIFY changed)
    Q_PROPERTY(bool startShown READ isStartShown NOTIFY changed)
    Q_PROPERTY(bool listenShown READ isListenShown NOTIFY changed)
    Q_PROPERTY(ChallengeOptionUI* options READ options CONSTANT)
    Q_PROPERTY(ChallengeResultUI* result READ result CONSTANT)
public:
    Popup_UGUI_Challenge();

    /// Opens once the card has come, unless the learner has gone on from where they asked meanwhile; where `from` is
    /// named, also unless it has closed.
    static void Create(ContentsType contentsType, int cardIndex, const ChallengeMode& mode,
                       const PopupBaseImpl* from = nullptr);
    void Init(BasicCardInfoPtr basicCardInfo, std::shared_ptr<Card> card, const ChallengeMode& mode);

    Q_INVOKABLE void OnClickListening();
    /// Starts the conversation, for the first time or again.
    Q_INVOKABLE void OnClickRetry();
    void OnClickClose() override;
    /// While the screen fades into the conversation, which starts only once the fade is over.
    bool blocksBackKey() const override { return m_isEntering; }

    bool isReady() const { return m_mode.isStart; }
    bool isTest() const { return m_mode.isTest; }
    bool areOptionsShown() const;
    bool isStartShown() const;
    bool isListenShown() const;
    ChallengeOptionUI* options() { return &m_options; }
    ChallengeResultUI* result() { return &m_result; }

signals:
    void changed();

private:
    void prepare();
    void RefreshItems();
    void startConversation();
    void enterLesson();
    int unit() const;
    /// Whether playing it is a try at its unit: a unit's conversation of the learner's current course.
    bool triesUnit() const;
    QString analyticsType() const;
    void logOpening() const;
    void logAction(const QString& event, QVariantMap parameters) const;

    ChallengeOptionUI m_options{this};
    ChallengeResultUI m_result{this};
    ChallengeMode m_mode;
    std::shared_ptr<Card> m_Card;
    BasicCardInfoPtr m_BasicCardInfo;
    QString m_courseName;
    bool m_hasTitleBar = false;
    bool m_isEntering = false;
};

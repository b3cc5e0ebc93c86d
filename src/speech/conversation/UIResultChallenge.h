#pragma once

#include "speech/conversation/ConversationLines.h"
#include "ui/popup/PopupBase.h"

/// The end of a challenge, shown over its conversation: how it went, and the way on to the result.
class UIResultChallenge : public PopupBaseImpl, public SingletonPopupBase<UIResultChallenge> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool passed MEMBER m_Result NOTIFY changed)
    Q_PROPERTY(bool unlocked MEMBER m_isUnlocked NOTIFY changed)
public:
    void Init(bool result, bool isTest, bool enableOpenEvent, Conversation::ResultAnswer resultInfo);
    Q_INVOKABLE void OnClickResult();

signals:
    void changed();

private:
    /// The back key leaves the ending at once, past the result that would celebrate a new level: it is celebrated
    /// first.
    void leaveAfterLevelUp();

    Conversation::ResultAnswer m_ResultInfo;
    bool m_Result = false;
    bool m_isUnlocked = false;
};

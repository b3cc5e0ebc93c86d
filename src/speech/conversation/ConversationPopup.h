#pragma once

#include "speech/conversation/ConversationItemControl.h"
#include "ui/popup/PopupBase.h"

/// A popup that lists a conversation and plays it. The music stays away while it is open.
class ConversationPopup : public PopupBaseImpl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ConversationList* lines READ lines CONSTANT)
public:
    ConversationList* lines() { return &m_lines; }

protected:
    void InitInstance() override;
    void OnDestroy() override;
    /// A first close only ends the playing. True if it did.
    bool stopsPlayingInstead();

    ConversationList m_lines{this};
    bool m_restoresMusic = true;
};

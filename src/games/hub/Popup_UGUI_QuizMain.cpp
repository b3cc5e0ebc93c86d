/*
 * Requests the quiz challenges and creates the popup only when the answer arrives, so it has its
 * rows from the start.
 */
#include "games/hub/Popup_UGUI_QuizMain.h"

#include "model/MyAccount.h"
#include "operations/Quiz.h"
#include "protocol/Quiz.h"
#include "speech/conversation/QuizListItem.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

void Popup_UGUI_QuizMain::Create() {
    const auto open = [](const std::shared_ptr<ThPacket::Quiz::QuizChallengeInfoAck>& ack) {
        PopupCreator::CreatePopup<Popup_UGUI_QuizMain>()->Init(*ack->infos);
    };
    Packet::Quiz::QuizChallengeInfoReq({&PopupBaseManager::Instance(), open});
}

QString Popup_UGUI_QuizMain::title() {
    return StringTable::GetString(MyAccount::IsVoca() ? "3771" : "3068");
}

void Popup_UGUI_QuizMain::Init(const QList<std::shared_ptr<ThPacket::Quiz::QuizChallengeInfo>>& infos) {
    // Emptied first, so a second Init replaces the rows instead of adding to them.
    m_rows.clear();
    for (const auto& info : infos) {
        // The popup is the row's parent and owns it; the list holds only the pointer.
        auto* row = new QuizListItem(this);
        row->Init(*info);
        m_rows.append(QVariant::fromValue(row));
    }
    // Sent once, after the last row, so listeners read a complete list.
    emit changed();
}

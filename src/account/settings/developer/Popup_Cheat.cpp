/*
 * Has the server run a named function and copies the totals in its answer into the local state.
 * Opening the popup sends a request that names no function, and its answer only fills the status
 * texts. A button finds its function by row and index in QACommandTable; its answer also updates
 * the balances and then triggers the follow-up that the table sets for that command. An answer
 * with an error message ends in a toast and changes none of these.
 */
#include "account/settings/developer/Popup_Cheat.h"

#include "account/settings/SettingsCommon.h"
#include "core/AppConfig.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "net/PacketSender.h"
#include "protocol/Etc.h"
#include "tables/aids/QACommandTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

namespace {

using ThPacket::Etc::QACommandAck;
using ThPacket::Etc::QACommandReq;
using Action = QACommandTable::CompleteActionType;

void setGuidesComplete(bool isComplete) {
    UtilPlayerPrefs::SetIntWithAccount(UtilPlayerPrefs::Type::FirstGuid, {}, isComplete ? 1 : 0, true);
    TutorialController::Instance().SetAllGuideData(isComplete);
}

void followUp(Action action, const QString& function) {
    switch (action) {
    case Action::None:
    case Action::Refresh: break;
    case Action::NoticeMessage: Popup_ToastMessage::showString("qa_console_done"); break;
    case Action::ReLogin:
        // These two functions also change the guide marks kept by the game, which is done before
        // signInAgain leaves for the start level.
        if (function == "GuideTutorialReset")
            setGuidesComplete(false);
        else if (function == "GuideQuestCompleteAll")
            setGuidesComplete(true);
        Settings::signInAgain();
        break;
    case Action::MoveStreet: Settings::ReloadBuilding(); break;
    }
}

} // namespace

bool Popup_Cheat::isAvailable() {
    // Every connection type other than Real counts as available.
    return AppConfig::Instance().ConnectType != PacketConst::ConnectType::Real;
}

void Popup_Cheat::open() {
    if (isAvailable())
        PopupCreator::CreatePopup<Popup_Cheat>();
}

void Popup_Cheat::InitInstance() {
    top()->Init(true, false, true);
    const auto show = [this](const std::shared_ptr<QACommandAck>& ack) { showStatus(*ack); };
    PacketSender::SendAsync(QACommandReq{}, Answer<QACommandAck>{this, show});
}

QVariantList Popup_Cheat::items() const {
    QVariantList rows;
    for (const auto& command : QACommandTable::GetCommandList()) {
        QStringList buttons;
        // Only the first buttonCount functions get a button, and since they are taken from the
        // front, a button's index is also its function's index. With a count of 2, indexes 0 and 1
        // are offered.
        for (const auto& function : command->functionInfoList.mid(0, command->buttonCount))
            buttons.append(function.buttonName);
        rows.append(
            QVariantMap{{"name", command->commandName}, {"buttons", buttons}, {"useViewer", command->useViewer}});
    }
    return rows;
}

void Popup_Cheat::OnClickButton(int row, int index) {
    // A row out of range gives null here instead of failing, and the tap then does nothing.
    const auto command = QACommandTable::GetCommandList().value(row);
    if (!command)
        return;
    // Happens before the request goes out, so the device's tutorial marks are gone whatever the
    // server answers.
    if (command->commandName == "Guides")
        Settings::forgetTutorial();

    const QString function = command->functionInfoList.value(index).function;
    const auto apply = [this, command, function](const std::shared_ptr<QACommandAck>& ack) {
        if (!ack->errorMessage->isEmpty()) {
            Popup_ToastMessage::show(ack->errorMessage);
            return;
        }
        // The answer carries whole totals, which replace the local ones and are not added to them.
        MyAccount::SetGoldKey(ack->goldKeyCount);
        MyAccount::SetRuby(ack->rubyCount);
        BuildingInfo::Instance().AnswerComboCount = ack->comboCount;
        showStatus(*ack);
        // Runs last because it may leave this screen, by which time the balances and the status
        // texts are up to date.
        followUp(command->completeActionType, function);
    };
    PacketSender::SendAsync(QACommandReq{.functionName = function}, Answer<QACommandAck>{this, apply});
}

void Popup_Cheat::showStatus(const QACommandAck& ack) {
    m_statuses = {QString::number(*ack.rubyCount), QString::number(*ack.goldKeyCount),
                  QString::number(*ack.comboCount)};
    emit changed();
}

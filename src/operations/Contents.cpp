/*
 * Asks for course lists and course options, and reports the learner's changes to them. The lock
 * and the meanings' language are written to the learner's own record before their notices go out,
 * since neither notice has an answer that could bring the new value back. The other functions only
 * send.
 */
#include "operations/Contents.h"

#include "model/MyAccount.h"
#include "net/PacketSender.h"
#include "protocol/Contents.h"
#include "protocol/Login.h"

namespace Packet::Contents {

using namespace PacketSender;

void LearningTogetherContentsListReq(const QByteArray& userGUID,
                                     const Answer<Msg::LearningTogetherContentsListAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::LearningTogetherContentsListReq{.userGUID = userGUID}, callback);
}

void ActivatedContentsInfoListReq(const Answer<Msg::ActivatedContentsInfoListAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::ActivatedContentsInfoListReq{}, callback);
}

void ServiceContentsInfoRequest(const Answer<Msg::ServiceContentsInfoListAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::ServiceContentsInfoListReq{}, callback);
}

void ContentsLikeUpdateNtf(ContentsType contentsType, bool like) {
    SetSpinner(false);
    SendAsync(Msg::ContentsLikeUpdateNtf{.contentsType = contentsType, .like = like});
}

void DeleteContentsRequest(ContentsType contentsType, const Answer<Msg::ContentsDeleteAck>& callback,
                           const Callback<>& tooFewKeys) {
    SendAsync(Msg::ContentsDeleteReq{.contentsType = contentsType}, callback, tooFewKeys);
}

void ContentsOptionReq(const Answer<Msg::ContentsOptionAck>& callback) {
    Send_1Frame(Msg::ContentsOptionReq{}, callback);
}

void ContentsLockNtf(ContentsType contentsType, bool contentsLock) {
    // The loaded info describes the current course alone, so locking another course is only
    // reported. The value is stored before the signal, so that listeners read the new one.
    if (MyAccount::ContentsInfo() && contentsType == MyAccount::CurrentContentsType()) {
        MyAccount::ContentsInfo()->contentsLock = contentsLock;
        emit AccountEvents::Instance().contentsInfoChanged();
    }
    SetSpinner(false);
    // The course's number goes along as the key, so the locks of two different courses are sent
    // under different keys.
    SendAsyncSetting(Msg::ContentsLockNtf{.contentsType = contentsType, .contentsLock = contentsLock},
                     QByteArray::number(int(contentsType)));
}

void ChangeContentsLanguageNtf(LanguageType type) {
    // Without an account there is nothing to update, yet the notice still goes out. After the
    // tutorial, a profile sent by UserInfoCompleteReq() carries the language stored here.
    if (const auto account = MyAccount::AccountData())
        account->contentsLanguageType = type;
    SetSpinner(false);
    Send_1Frame(Msg::ChangeContentsLanguageNtf{.languageType = type});
}

void SpecifiedContentsInfoListReq(const QList<ContentsType>& contentsTypes,
                                  const Answer<Msg::SpecifiedContentsInfoListAck>& callback) {
    SendAsync(Msg::SpecifiedContentsInfoListReq{.contentsTypes = contentsTypes}, callback);
}

} // namespace Packet::Contents

#pragma once

#include "core/Language.h"
#include "net/Answer.h"
#include "protocol/Forward.h"

/// Course lists and course options.
namespace Packet::Contents {

namespace Msg = ThPacket::Contents;

void LearningTogetherContentsListReq(const QByteArray& userGUID,
                                     const Answer<Msg::LearningTogetherContentsListAck>& callback);
void ActivatedContentsInfoListReq(const Answer<Msg::ActivatedContentsInfoListAck>& callback);
void ServiceContentsInfoRequest(const Answer<Msg::ServiceContentsInfoListAck>& callback);
void ContentsLikeUpdateNtf(ContentsType contentsType, bool like);
/// A reset paid for with gold keys that the server finds too few of, as when they were spent on another device, runs
/// `tooFewKeys` in place of the box that closes the game.
void DeleteContentsRequest(ContentsType contentsType, const Answer<Msg::ContentsDeleteAck>& callback,
                           const Callback<>& tooFewKeys = {});
void ContentsOptionReq(const Answer<Msg::ContentsOptionAck>& callback);
void ContentsLockNtf(ContentsType contentsType, bool contentsLock);
void ChangeContentsLanguageNtf(LanguageType type);
void SpecifiedContentsInfoListReq(const QList<ContentsType>& contentsTypes,
                                  const Answer<Msg::SpecifiedContentsInfoListAck>& callback);

} // namespace Packet::Contents

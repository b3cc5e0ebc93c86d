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
void DeleteContentsRequest(ContentsType contentsType, const Answer<Msg::ContentsDeleteAck>& callback);
void ContentsOptionReq(const Answer<Msg::ContentsOptionAck>& callback);
void ContentsLockNtf(ContentsType contentsType, bool contentsLock);
void ChangeContentsLanguageNtf(LanguageType type);
void SpecifiedContentsInfoListReq(const QList<ContentsType>& contentsTypes,
                                  const Answer<Msg::SpecifiedContentsInfoListAck>& callback);

} // namespace Packet::Contents

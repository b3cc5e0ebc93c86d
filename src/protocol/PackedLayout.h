/*
 * Describes each packed record once, as a code() overload that hands its fields to a coder one
 * after another. The type of the record picks the overload, and a coder's record() leads back to
 * code() for a nested record. The blob holds no field ids or types, so the order and width of
 * these calls are the whole format: moving a line or changing a helper makes existing blobs
 * unreadable.
 */
#pragma once

// The order and width of the fields of every packed record. ProtocolUtil and PackedWriter both walk these layouts,
// each with a `Coder` of its own, so that the two directions cannot disagree. A coder offers:
//
//   number<Width>(field)             an integer or enumeration, as wide as Width
//   flag(field)                      a byte that is true when it is 1
//   text(field, size)                UTF-8 behind its length
//   id(field)                        bytes behind a one-byte length
//   record(field)                    a nested record; optionalRecord(field) has a flag in front
//   open(field)                      the nested record itself, for a layout that mixes its fields with others
//   list(field, size, codeElement)   elements behind their count
//   fixedList(field, count, codeElement)
//   unused(bytes)

#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Quiz.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyGroup.h"
#include "protocol/UserCard.h"

namespace ThPacket::PackedLayout {

/// `Record`, const when it is written.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// No count travels with these slots, so another number here would shift everything behind them in
// the account.
inline constexpr int BattleItemSlots = 3;

// Unsigned, so 0 to 255. The encoder clamps what does not fit: 300 is written as 255 and -1 as 0.
void i8(auto& io, auto& field) {
    io.template number<quint8>(field);
}

// Signed, so the encoder writes 40000 as 32767.
void i16(auto& io, auto& field) {
    io.template number<qint16>(field);
}

void i32(auto& io, auto& field) {
    io.template number<qint32>(field);
}

// The one-byte length counts UTF-8 bytes, not characters: 85 characters of three bytes each fill
// the limit of 255.
void shortText(auto& io, auto& field) {
    io.text(field, SizeType::Byte);
}

// The length is a signed two-byte number, which allows 32767 bytes.
void longText(auto& io, auto& field) {
    io.text(field, SizeType::I16);
}

// A one-byte count and four bytes for each index, so two indexes take 1 + 2 * 4 = 9 bytes.
void itemIndexes(auto& io, auto& field) {
    io.list(field, SizeType::Byte, [&](auto& index) { i32(io, index); });
}

// The elements have no length of their own. A reader finds the next one only by decoding the one
// before it completely.
void records(auto& io, auto& field, SizeType size) {
    io.list(field, size, [&](auto& record) { io.record(record); });
}

// Nested in accounts, rooms, rankings, posts and chats, so a change here moves the fields of all
// of those. With empty texts, id and list it takes 16 bytes: four lengths, 2 + 4 + 4 + 1 for the
// numbers, and the count.
void code(auto& io, Is<MemberItem> auto& member) {
    io.id(member.userGUID);
    shortText(io, member.nickname);
    shortText(io, member.groupName);
    shortText(io, member.countryCode);
    i16(io, member.photoVersion);
    i32(io, member.avatarVFXIndex);
    i32(io, member.exp);
    i8(io, member.tierIndex);
    itemIndexes(io, member.equipItems);
}

void code(auto& io, Is<UserItemInfo> auto& item) {
    i32(io, item.itemIndex);
    i32(io, item.itemCount);
    itemIndexes(io, item.attachItems);
}

// Apart from cardMedia() because a UserCardItem puts fields of its own between these two halves of
// a card.
void cardKey(auto& io, auto& card) {
    i16(io, card.cardIndex);
    i16(io, card.contentsType);
}

void cardMedia(auto& io, auto& card) {
    shortText(io, card.vocabulary);
    longText(io, card.cardImageUrl);
    longText(io, card.voiceUrl);
    longText(io, card.vocaVoiceUrl);
    longText(io, card.cardDBUrl);
}

void code(auto& io, Is<BasicCardInfo> auto& card) {
    cardKey(io, card);
    cardMedia(io, card);
}

void code(auto& io, Is<UserCardItem> auto& userCard) {
    // The card's fields are interleaved with those of the user's card, so record() would give the
    // wrong order. open() gives the card itself, and its halves are placed by hand.
    auto& card = io.open(userCard.baseCardInfo);
    cardKey(io, card);
    i16(io, userCard.cardAttributFlag);
    i8(io, userCard.basicStars);
    i8(io, userCard.listeningStars);
    io.flag(userCard.passedSpeaking);
    cardMedia(io, card);
}

void code(auto& io, Is<QuestInfo> auto& quest) {
    i32(io, quest.questIndex);
    i8(io, quest.state);
    i32(io, quest.progressValue);
    i8(io, quest.repeatCount);
    io.flag(quest.newQuest);
}

void code(auto& io, Is<Login::AccountDataAck> auto& account) {
    io.record(account.memberItem);
    i32(io, account.goldKey);
    i32(io, account.coin);
    i32(io, account.userInfoExFlag);
    i32(io, account.userOptionFlag);
    i32(io, account.dailyLearningTime);
    i32(io, account.dailyLearningGoalTime);
    i16(io, account.contentsLanguageType);
    i16(io, account.lastContentsType);
    i16(io, account.yearOfBirth);
    // Twelve bytes that belong to no field. They must be kept, or the text behind them would be
    // read from the wrong place.
    io.unused(sizeof(qint64) + sizeof(qint32));
    longText(io, account.groupTestInfo);
    // The width of the count differs from list to list: two bytes for items, four for cards, one
    // for courses and quests. More than 255 quests therefore cannot be written.
    records(io, account.userItemList, SizeType::I16);
    records(io, account.userCardItemList, SizeType::I32);
    io.list(account.serviceContentsList, SizeType::Byte, [&](auto& course) { i16(io, course); });
    records(io, account.questList, SizeType::Byte);
    // Takes six bytes whatever the list holds, as three slots of two bytes without a count.
    io.fixedList(account.battleItemIndices, BattleItemSlots, [&](auto& index) { i16(io, index); });
    // The elements are ids rather than records, so each has its own length byte behind the
    // two-byte count.
    io.list(account.blockMemberGUIDList, SizeType::I16, [&](auto& id) { io.id(id); });
}

void code(auto& io, Is<Login::ContentsInfoAck> auto& course) {
    i8(io, course.totalFriendRoomCount);
    i32(io, course.contentsNoticeFlag);
    io.unused(sizeof(quint8));
    i8(io, course.attendanceCount);
    i16(io, course.friendRequestCount);
    // Two bytes here, although the field of the same name in StreetSelectContentsInfo has one.
    i16(io, course.enableRoomCount);
}

// A fixed six bytes: two for the type and one for each of the other four fields.
void code(auto& io, Is<StreetSelectContentsInfo> auto& course) {
    i16(io, course.contentsType);
    i8(io, course.enableRoomCount);
    i8(io, course.ProgressRatio);
    i8(io, course.contentsEmphasis);
    i8(io, course.cardAttributeFlag);
}

void code(auto& io, Is<StreetSelectContentsGroup> auto& group) {
    i8(io, group.streetType);
    records(io, group.contentsInfoList, SizeType::Byte);
}

void code(auto& io, Is<Login::StreetSelectInfoAck> auto& streets) {
    records(io, streets.contentsGroupList, SizeType::Byte);
}

void code(auto& io, Is<RoomInfo> auto& room) {
    io.id(room.roomGUID);
    i8(io, room.studyState);
    io.record(room.studyMember);
    i32(io, room.turn);
    longText(io, room.chatMessage);
    io.flag(room.FastReply);
}

void code(auto& io, Is<StudyBuilding::BuildingInfoAck> auto& building) {
    i8(io, building.wakeupFriendCount);
    i16(io, building.friendRoomCount);
    i16(io, building.mailCount);
    i32(io, building.buildingInfoExFlag);
    i32(io, building.answerComboCount);
    io.unused(sizeof(double));
    // An absent record costs only its flag byte, and the next field follows at once.
    io.optionalRecord(building.quizQuestInfo);
    io.optionalRecord(building.guideQuestInfo);
    io.optionalRecord(building.classroomCardInfo);
    records(io, building.friendRoomList, SizeType::Byte);
}

void code(auto& io, Is<RankingItem> auto& item) {
    i32(io, item.rank);
    i32(io, item.value);
    i32(io, item.subValue);
    io.record(item.memberItem);
}

void code(auto& io, Is<Quiz::QuizRankingItem> auto& item) {
    io.id(item.rankingGUID);
    i32(io, item.rank);
    i16(io, item.score);
    longText(io, item.message);
    io.record(item.memberItem);
}

void code(auto& io, Is<BaseStudyGroupInfo> auto& group) {
    io.id(group.groupGUID);
    shortText(io, group.groupName);
    shortText(io, group.leaderName);
    i16(io, group.memberCount);
    i16(io, group.photoVersion);
}

void code(auto& io, Is<StudyGroup::StudyGroupRankingItem> auto& item) {
    i32(io, item.weeklyContribution);
    io.record(item.studyGroupInfo);
}

void code(auto& io, Is<StudyGroup::StudyGroupHonorRankingItem> auto& item) {
    i32(io, item.totalContribution);
    i16(io, item.goldCount);
    i16(io, item.silverCount);
    i16(io, item.bronzeCount);
    io.record(item.studyGroupInfo);
}

/// What every post and comment begins with.
void postHead(auto& io, auto& id, auto& post) {
    // The id is passed separately because its field has a different name in different kinds of
    // post.
    io.id(id);
    io.record(post.memberItem);
    longText(io, post.message);
}

void code(auto& io, Is<StudyGroup::StudyGroupGuestBookItem> auto& post) {
    postHead(io, post.guessBookGUID, post);
    // Board::GuestBookItem has this field and the next in the opposite order. Both are four bytes
    // wide, so mixing up the layouts would swap the values without any error.
    i32(io, post.elapseWriteTime);
    i32(io, post.commentCount);
    i16(io, post.likeCount);
    io.flag(post.liked);
}

void code(auto& io, Is<Board::GuestBookItem> auto& post) {
    postHead(io, post.guessBookGUID, post);
    i32(io, post.commentCount);
    i32(io, post.elapseWriteTime);
}

void code(auto& io, Is<Board::PushMessageItem> auto& post) {
    postHead(io, post.messageGUID, post);
    // Like and comment counts have four bytes here but two in BoardItemInPacket.
    i32(io, post.likeCount);
    i32(io, post.commentCount);
    io.flag(post.liked);
    i32(io, post.elapseWriteTime);
}

void code(auto& io, Is<Board::PushMessageCommentItem> auto& comment) {
    postHead(io, comment.commentGUID, comment);
    i32(io, comment.elapseWriteTime);
}

// The three flags take a byte each and are not packed into bits.
void code(auto& io, Is<Board::BoardItemInPacket> auto& post) {
    postHead(io, post.boardGUID, post);
    i16(io, post.commentCount);
    i16(io, post.likeCount);
    io.flag(post.liked);
    io.flag(post.reported);
    io.flag(post.hide);
    i32(io, post.elapseWriteTime);
}

void code(auto& io, Is<Board::BoardCommentItemInPacket> auto& comment) {
    postHead(io, comment.commentGUID, comment);
    i32(io, comment.likeCount);
    io.flag(comment.liked);
    i32(io, comment.elapseWriteTime);
}

void code(auto& io, Is<ChattingRoomInfo> auto& room) {
    io.record(room.memberItem);
    longText(io, room.message);
    i32(io, room.elapsedMinute);
    i32(io, room.newCount);
}

void code(auto& io, Is<PackedChatLine> auto& line) {
    io.flag(line.isMy);
    longText(io, line.message);
    // Four bytes, unlike the two-byte card index in cardKey().
    i32(io, line.cardIndex);
    // The only eight-byte number in these layouts, so it has no helper and names its width
    // directly.
    io.template number<qint64>(line.date);
}

void code(auto& io, Is<UserCard::CardMemoItem> auto& memo) {
    io.id(memo.memoGUID);
    longText(io, memo.memo);
    i32(io, memo.elapseWriteTime);
}

} // namespace ThPacket::PackedLayout

/*
 * Holds the packed layouts to hex digits written by hand. expectLayout() runs a ProtocolUtil
 * getter and PackedWriter against the same digits, so reader and writer cannot drift apart
 * together unnoticed. The fixture's member, card and quest digits are spliced into the larger
 * blobs, just as those records are nested. Numbers are big-endian, and nothing in a blob names its
 * fields, so the samples mostly give neighbouring fields different values to expose a swap. The
 * closing tests cover ranks, string lists, false counts and values that do not fit.
 */
#include "protocol/PackedLayout.h"
#include "protocol/PackedWriter.h"
#include "protocol/tests/SampleMessages.h"

#include <gtest/gtest.h>

using namespace ThPacket;

namespace {

// Chosen by the signature of the getter: this one is for getters that return a new record, the
// next for those that fill an answer. Both give expectLayout() a plain value.
template <class Record>
Record readWith(std::shared_ptr<Record> (ProtocolUtil::*get)(), ProtocolUtil& reader) {
    return *(reader.*get)();
}

template <class Ack>
Ack readWith(void (ProtocolUtil::*get)(Ack&), ProtocolUtil& reader) {
    Ack ack;
    (reader.*get)(ack);
    return ack;
}

/// The blob must give these values, be written back the same, and be refused when any of it is missing.
template <class Getter, class Record>
void expectLayout(Getter get, const QByteArray& digits, const Record& expected) {
    SCOPED_TRACE(Record::staticInfo.name);
    // fromHex() skips the blanks, which only group the digits for the reader.
    const QByteArray blob = QByteArray::fromHex(digits);
    // The extra byte must still be there after the getter. Had the getter read too far or stopped
    // short, the check for 0x2a would fail.
    ProtocolUtil reader(blob + '\x2a');
    // Comparing the serialized form reaches into nested records, where comparing shared pointers
    // would not, and tells an absent field from an empty one.
    EXPECT_EQ(serialize(readWith(get, reader)).toHex().toStdString(), serialize(expected).toHex().toStdString());
    EXPECT_EQ(reader.ReadByte(), 0x2a);
    EXPECT_EQ(PackedWriter().put(expected).bytes().toHex().toStdString(), blob.toHex().toStdString());

    // Tries every shorter length, from nothing to all but the last byte. Each getter must
    // therefore need its final byte, even when it is only a flag or a count.
    for (qsizetype size = 0; size < blob.size(); ++size) {
        ProtocolUtil cut(blob.first(size));
        EXPECT_THROW(readWith(get, cut), ProtocolError) << size;
    }
}

template <class Record>
QList<std::shared_ptr<Record>> listOf(const Record& record) {
    return {std::make_shared<Record>(record)};
}

// Each hex member below belongs to the record beside it; change both together, as many blobs embed
// them.
class Packed : public testing::Test {
protected:
    // Three texts with one-byte lengths, then the country code, which stands here before the photo
    // version. ffff is the version -1, 2 and 3 take four bytes each, fe is the unsigned tier 254,
    // and 01 counts the single equipped item 5.
    const QByteArray memberHex = "01 69  01 6e  01 67  02 6b72  ffff 00000002 00000003 fe  01 00000005";
    const MemberItem member{.userGUID = "i",
                            .nickname = "n",
                            .groupName = "g",
                            .photoVersion = -1,
                            .avatarVFXIndex = 2,
                            .exp = 3,
                            .countryCode = "kr",
                            .tierIndex = 254,
                            .equipItems = QList{5}};

    // Only the texts of the card, the first with a one-byte length and the rest with two bytes.
    // The card's index and type are left out because a UserCardItem puts fields of its own between
    // them and the texts.
    const QByteArray mediaHex = "01 77  0001 61  0001 62  0001 63  0001 64";
    const BasicCardInfo card{.cardIndex = 9,
                             .contentsType = ContentsType::EverydayLife,
                             .vocabulary = "w",
                             .cardImageUrl = "a",
                             .voiceUrl = "b",
                             .vocaVoiceUrl = "c",
                             .cardDBUrl = "d"};

    const QByteArray questHex = "00000007 02 00000003 04 01";
    const QuestInfo quest{
        .questIndex = 7, .state = QuestState::Reward, .progressValue = 3, .repeatCount = 4, .newQuest = true};
};

TEST_F(Packed, Primitives) {
    ProtocolUtil reader(fromHex("fffe 0000000100000000 3ff0000000000000 02 01 00 0002 ff41"));
    EXPECT_EQ(reader.ReadI16(), -2);
    EXPECT_EQ(reader.ReadI64(), 4294967296);
    EXPECT_EQ(reader.ReadDouble(), 1.0);
    // The byte is 02, and only 01 reads as true.
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_TRUE(reader.ReadBool());
    // An empty text must not come back null, since a null QString in a message field counts as no
    // value.
    EXPECT_FALSE(reader.ReadString(SizeType::Byte).isNull());
    // Two bytes of UTF-8: ff is invalid and becomes the replacement character, and the A after it
    // survives.
    EXPECT_EQ(reader.ReadString(SizeType::I16), u"\uFFFDA");
    EXPECT_THROW(reader.ReadByte(), ProtocolError);
}

TEST_F(Packed, AccountRecords) {
    expectLayout(&ProtocolUtil::GetMemberItem, memberHex, member);
    expectLayout(&ProtocolUtil::GetBasicCardInfo, "0009 0005" + mediaHex, card);
    expectLayout(&ProtocolUtil::GetQuestInfo, questHex, quest);

    // The index 9 and type 5 of the base card come first, then the flags 0011 (17), the stars 2
    // and 3 and the speaking flag, and last the base card's texts.
    const QByteArray userCardHex = "0009 0005 0011 02 03 01" + mediaHex;
    const UserCardItem userCard{
        .baseCardInfo = card, .cardAttributFlag = 17, .basicStars = 2, .listeningStars = 3, .passedSpeaking = true};
    expectLayout(&ProtocolUtil::GetUserCardItem, userCardHex, userCard);

    // The gold key stands before the coins. After the six four-byte numbers come the language 2,
    // the contents type 0137 (311) and the birth year 07d0 (2000), then twelve zero bytes that
    // match no field of the expected record. The list counts differ in width: two bytes for items
    // and blocked members, four for cards, one for contents and quests. The three battle item
    // slots have no count at all, and an empty one is ffff.
    expectLayout(&ProtocolUtil::GetAccountDataAck,
                 memberHex + "00000001 00000002 00000003 00000004 00000005 00000006 0002 0137 07d0" +
                     "0000000000000000 00000000  0002 7b7d  0001 00000008 00000009 00  00000001" + userCardHex +
                     "01 0005  01" + questHex + "0001 ffff 0003  0001 01 62",
                 Login::AccountDataAck{
                     .memberItem = member,
                     .coin = 2,
                     .goldKey = 1,
                     .userInfoExFlag = 3,
                     .userOptionFlag = 4,
                     .yearOfBirth = 2000,
                     .groupTestInfo = "{}",
                     .dailyLearningTime = 5,
                     .dailyLearningGoalTime = 6,
                     .contentsLanguageType = LanguageType::Japanese,
                     .lastContentsType = static_cast<ContentsType>(311),
                     .battleItemIndices = QList{1, -1, 3},
                     .blockMemberGUIDList = QByteArrayList{"b"},
                     .serviceContentsList = QList{ContentsType::EverydayLife},
                     .questList = listOf(quest),
                     .userItemList = listOf(UserItemInfo{.itemIndex = 8, .itemCount = 9, .attachItems = QList<int>{}}),
                     .userCardItemList = listOf(userCard),
                 });
    // An empty member takes 16 bytes, the six numbers 24, language, contents type and year 6, and
    // the bytes without a field 12. The empty text and the item count add 2 each, the card count
    // 4, contents and quests 1 each, the three slots 6 and the blocked members 2, which makes 76.
    EXPECT_EQ(PackedWriter().put(Login::AccountDataAck{}).bytes().size(), 76);
}

TEST_F(Packed, HomeRecords) {
    // c8 is 200, so this count is an unsigned byte. The 00 after the notice flag matches no
    // expected field.
    expectLayout(&ProtocolUtil::GetContentsInfoAck, "c8 00000002 00 03 0004 0005",
                 Login::ContentsInfoAck{.totalFriendRoomCount = 200,
                                        .contentsNoticeFlag = 2,
                                        .attendanceCount = 3,
                                        .friendRequestCount = 4,
                                        .enableRoomCount = 5});

    const StreetSelectContentsInfo course{.contentsType = ContentsType::EverydayLife,
                                          .enableRoomCount = 6,
                                          .ProgressRatio = 7,
                                          .contentsEmphasis = StreetSelectContentsEmphasis::Best,
                                          .cardAttributeFlag = CardAttributeFlag::Bookmark};
    const StreetSelectContentsGroup street{.streetType = StreetType::Advanced, .contentsInfoList = listOf(course)};
    // One group of type 06 with one course: contents type 5, six rooms, progress 7, emphasis 02
    // and attribute flag 04.
    expectLayout(&ProtocolUtil::GetStreetSelectInfoAck, "01 06 01 0005 06 07 02 04",
                 Login::StreetSelectInfoAck{.contentsGroupList = listOf(street)});

    const RoomInfo room{.roomGUID = "r",
                        .studyState = StudyState::Answering,
                        .studyMember = member,
                        .turn = 8,
                        .chatMessage = "m",
                        .FastReply = true};
    // The mail count 0003 comes between the friend room count and the flags. The nine zero bytes
    // match no expected field. Quest and card each follow a 01, and the room list has a one-byte
    // count.
    expectLayout(&ProtocolUtil::GetBuildingInfoAck,
                 "01 0002 0003 00000004 00000005 0000000000000000  00  01" + questHex + "01 0009 0005" + mediaHex +
                     "01  01 72 03" + memberHex + "00000008 0001 6d 01",
                 StudyBuilding::BuildingInfoAck{.friendRoomList = listOf(room),
                                                .classroomCardInfo = card,
                                                .guideQuestInfo = quest,
                                                .wakeupFriendCount = 1,
                                                .friendRoomCount = 2,
                                                .buildingInfoExFlag = 4,
                                                .mailCount = 3,
                                                .answerComboCount = 5});
}

TEST_F(Packed, RankingRecords) {
    // A single item keeps the rank of the blob; only GetRankingList() works ranks out anew.
    expectLayout(&ProtocolUtil::GetRankingItem, "00000001 00000002 00000003" + memberHex,
                 RankingItem{.rank = 1, .value = 2, .subValue = 3, .memberItem = member});
    expectLayout(
        &ProtocolUtil::GetQuizRankingItem, "01 72 00000001 0002 0001 6d" + memberHex,
        Quiz::QuizRankingItem{.rankingGUID = "r", .rank = 1, .score = 2, .message = "m", .memberItem = member});

    // The member count 8 stands before the photo version 9, the reverse of their order in the
    // record.
    const QByteArray groupHex = "01 69 01 67 01 6c 0008 0009";
    const BaseStudyGroupInfo group{
        .groupGUID = "i", .groupName = "g", .leaderName = "l", .photoVersion = 9, .memberCount = 8};
    expectLayout(&ProtocolUtil::GetBaseStudyGroupInfo, groupHex, group);
    expectLayout(&ProtocolUtil::GetStudyGroupRankingItem, "00000001" + groupHex,
                 StudyGroup::StudyGroupRankingItem{.weeklyContribution = 1, .studyGroupInfo = group});
    expectLayout(
        &ProtocolUtil::GetStudyGroupHonorRankingItem, "00000001 0002 0003 0004" + groupHex,
        StudyGroup::StudyGroupHonorRankingItem{
            .totalContribution = 1, .goldCount = 2, .silverCount = 3, .bronzeCount = 4, .studyGroupInfo = group});
}

TEST_F(Packed, PostsAndComments) {
    // The start that the posts and comments share: an id, the writer and the message. post() sets
    // the last two on its own copy of the record, while each case names its id itself, as that
    // field differs by type.
    const QByteArray head = "01 70" + memberHex + "0001 6d";
    const auto post = [this](auto record) {
        record.memberItem = member;
        record.message = "m";
        return record;
    };
    expectLayout(&ProtocolUtil::GetGuestBookItem, head + "00000001 00000002",
                 post(Board::GuestBookItem{.guessBookGUID = "p", .elapseWriteTime = 2, .commentCount = 1}));
    // Here the elapsed time comes before the comment count, the other way round than in the guest
    // book above.
    expectLayout(&ProtocolUtil::GetStudyGroupGuestBookItem, head + "00000001 00000002 ffff 01",
                 post(StudyGroup::StudyGroupGuestBookItem{
                     .guessBookGUID = "p", .elapseWriteTime = 1, .commentCount = 2, .likeCount = -1, .liked = true}));
    expectLayout(&ProtocolUtil::GetPushMessageItem, head + "00000001 00000002 01 00000003",
                 post(Board::PushMessageItem{
                     .messageGUID = "p", .likeCount = 1, .commentCount = 2, .liked = true, .elapseWriteTime = 3}));
    expectLayout(&ProtocolUtil::GetPushMessageCommentItem, head + "00000001",
                 post(Board::PushMessageCommentItem{.commentGUID = "p", .elapseWriteTime = 1}));
    // 8000 is -32768, the lowest value of this signed 16-bit count. Of the three flags only the
    // middle one is set, so a swap with a neighbour would show.
    expectLayout(&ProtocolUtil::GetBoardItem, head + "8000 0002 00 01 00 00000003",
                 post(Board::BoardItemInPacket{.boardGUID = "p",
                                               .commentCount = -32768,
                                               .likeCount = 2,
                                               .liked = false,
                                               .reported = true,
                                               .hide = false,
                                               .elapseWriteTime = 3}));
    expectLayout(
        &ProtocolUtil::GetBoardCommentItem, head + "00000001 01 00000002",
        post(Board::BoardCommentItemInPacket{.commentGUID = "p", .likeCount = 1, .liked = true, .elapseWriteTime = 2}));
    // No id in front this time, so the blob starts with the member instead of head.
    expectLayout(&ProtocolUtil::GetChattingRoomInfo, memberHex + "0001 6d 00000001 00000002",
                 post(ChattingRoomInfo{.elapsedMinute = 1, .newCount = 2}));
    expectLayout(&ProtocolUtil::GetCardMemoItem, "01 70 0003 616263 0000005a",
                 UserCard::CardMemoItem{.memoGUID = "p", .memo = "abc", .elapseWriteTime = 90});

    // Tested by hand because PackedChatLine is no message and has no staticInfo or serialized
    // form. The date needs all its 64 bits: a detour through a double would lose the 3 at its end.
    const QByteArray chat = fromHex("01 0001 6d 00000002 4000000000000003");
    const PackedChatLine line = ProtocolUtil(chat).GetChatLine();
    EXPECT_EQ(line.date, 0x4000000000000003);
    EXPECT_EQ(PackedWriter().put(line).bytes(), chat);
}

TEST_F(Packed, EqualScoresShareTheRankOfTheirFirstOccurrence) {
    // In the second case the scores are unsorted: the two 800s share rank 1 and use up two places,
    // so the 900 between them gets 3.
    const std::pair<QList<int>, QList<int>> cases[] = {
        {{900, 800, 800, 700}, {1, 2, 2, 4}}, {{800, 900, 800}, {1, 3, 1}}, {{}, {}}};
    for (const auto& [scores, expected] : cases) {
        PackedWriter writer;
        // The rank 99 goes into the blob and must not survive the reading.
        for (const int score : scores)
            writer.put(RankingItem{.rank = 99, .value = score});
        QList<int> ranks;
        for (const RankingItemPtr& item : ProtocolUtil::GetRankingList(writer.bytes(), scores.size()))
            ranks.append(item->rank);
        EXPECT_EQ(ranks, expected);
    }
}

TEST_F(Packed, StringList) {
    const QHash<QString, QString> texts{{"a", "é"}, {"b", ""}};
    // The length of é is 2, as lengths count UTF-8 bytes and not characters. The blob wants a
    // before b although a QHash keeps no order, so putStringList() has to impose one.
    const QByteArray blob = fromHex("00000002  0001 61 0002 c3a9  0001 62 0000");
    EXPECT_EQ(PackedWriter().putStringList(texts).bytes(), blob);
    EXPECT_TRUE(ProtocolUtil(blob).GetStringList() == texts);

    // In turn: the key a twice; a huge count whose second entry repeats the empty key; a count of
    // -1; and a key length of -1.
    for (const char* bad :
         {"00000002 0001 61 0000 0001 61 0000", "7fffffff 0000 0000 0000", "ffffffff", "00000001 ffff"})
        EXPECT_THROW(ProtocolUtil(fromHex(bad)).GetStringList(), ProtocolError) << bad;
}

TEST_F(Packed, ALyingCountIsRefused) {
    // A negative count asks for no records, so the blob is not touched.
    EXPECT_TRUE(ProtocolUtil::GetRankingList({}, -1).isEmpty());
    // An item starts with three four-byte numbers, so ten bytes run out within the first one, long
    // before the count matters.
    EXPECT_THROW(ProtocolUtil::GetRankingList(QByteArray(10, '\0'), INT_MAX), ProtocolError);

    Login::AccountDataAck account;
    // The bytes in front of the card count when all before it is empty: 16 for the member, 24, 6
    // and 12 for the numbers and the bytes without a field, and 2 each for the text length and the
    // item count.
    constexpr int CardCountOffset = 62;
    EXPECT_THROW(ProtocolUtil(QByteArray(CardCountOffset, '\0') + fromHex("7fffffff")).GetAccountDataAck(account),
                 ProtocolError);
    // The item list was read before the failure and stays set, so an answer whose reading threw is
    // only partly filled.
    EXPECT_TRUE(account.userItemList.isSet());
}

TEST_F(Packed, WhatDoesNotFitNeverCorruptsTheBlob) {
    // 40,000 exceeds the signed 16-bit range and is written as 32,767; plain truncation would have
    // turned it into -25,536.
    const QByteArray blob = PackedWriter().put(Board::BoardItemInPacket{.likeCount = 40'000}).bytes();
    EXPECT_EQ(*ProtocolUtil(blob).GetBoardItem()->likeCount, 32767);
    // One letter more than a one-byte length can state. A text is not shortened to fit, as a
    // number is, but refused.
    EXPECT_THROW(PackedWriter().put(MemberItem{.nickname = QString(256, u'n')}), ProtocolError);
}

} // namespace

/*
 * Checks how messages are written, read and shown as text, and how enumerations and operations are
 * looked up. Some tests walk messages() and take their bytes from SampleEncoder, so a message
 * added to that list is covered without a test of its own. Others spell out Thrift's binary form
 * in hex: a type byte, a two-byte field id and the value for each field, then 00 to end the
 * struct. The test against a Python peer also needs an interpreter with the thrift package and a
 * python directory beside the one that holds the test program.
 */
#include "protocol/Catalogue.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/Quest.h"
#include "protocol/Store.h"
#include "protocol/tests/SampleMessages.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

using namespace ThPacket;

namespace {

template <class T>
T decoded(const char* digits) {
    T message;
    // ASSERT_TRUE cannot stand here because the function returns a value. After a failure the
    // caller goes on with whatever was read.
    EXPECT_TRUE(deserialize(fromHex(digits), message)) << digits;
    return message;
}

TEST(Messages, EveryMessageSurvivesARoundTripAndEveryTruncationIsRefused) {
    ASSERT_FALSE(messages().empty());
    for (const MessageInfo* info : messages()) {
        SCOPED_TRACE(info->name);
        const auto message = makeMessage(QString(info->name));
        // Compares addresses: makeMessage() must find the very MessageInfo that the list holds.
        ASSERT_EQ(&message->messageInfo(), info);
        // A new message has no field set, which leaves only the closing 00.
        EXPECT_EQ(serialize(*message), fromHex("00"));

        const QByteArray bytes = SampleEncoder::encode(*info);
        ASSERT_TRUE(deserialize(bytes, *message));
        EXPECT_EQ(serialize(*message), bytes);

        // About twenty cuts for a long message and every length for one below 20 bytes. With 100
        // bytes the stride is 6 and the sizes are 99, 93 and so on down to 3. The loss of the last
        // byte alone is tested each time.
        const qsizetype stride = bytes.size() / 20 + 1;
        for (qsizetype size = bytes.size() - 1; size >= 0; size -= stride)
            EXPECT_FALSE(deserialize(bytes.first(size), *message)) << size;
    }
}

TEST(Messages, AStockThriftPeerReadsAndWritesEveryMessageAlike) {
    // Gathers the classes of all ttypes.py modules into one dictionary by name, then answers each
    // line of a name and hex digits with the same name and the digits that the stock library
    // writes after reading them.
    const QString echo = R"(
import glob, importlib, sys
from thrift.TSerialization import deserialize, serialize
classes = {}
for path in glob.glob("*/ttypes.py"):
    classes.update(vars(importlib.import_module(path[:-3].replace("/", "."))))
for name, digits in map(str.split, sys.stdin):
    print(name, serialize(deserialize(classes[name](), bytes.fromhex(digits))).hex())
)";
    QByteArrayList sent;
    for (const MessageInfo* info : messages()) {
        const auto message = info->create();
        ASSERT_TRUE(deserialize(SampleEncoder::encode(*info), *message));
        sent.append(info->name + QByteArray(" ") + serialize(*message).toHex());
    }

    QProcess peer;
    peer.setWorkingDirectory(QCoreApplication::applicationDirPath() + "/../python");
    peer.start("/usr/bin/python3", {"-c", echo}); // the one that sees Debian's packages
    peer.write(sent.join('\n'));
    // Ends the script's input. Its loop runs until then, so without this the wait below would last
    // to its limit.
    peer.closeWriteChannel();
    ASSERT_TRUE(peer.waitForFinished(120'000));
    // The newline after the last line has to go first, or split() would give one empty entry too
    // many.
    const QByteArrayList echoed = peer.readAllStandardOutput().trimmed().split('\n');
    // Must stop the test on a mismatch, as the loop below uses the same index for both lists. The
    // peer's error output tells why it fell short.
    ASSERT_EQ(echoed.size(), sent.size()) << peer.readAllStandardError().toStdString();
    for (qsizetype line = 0; line < sent.size(); ++line)
        EXPECT_EQ(echoed[line].toStdString(), sent[line].toStdString());
}

TEST(Messages, WritesExactlyTheFieldsThatHaveAValue) {
    const Login::AuthenticationReq guest{
        .deviceID = QString(), .loginType = LoginType::Guest, .accessToken = "", .setting = false};
    // The null QString counts as no value, so field 1 is missing. The empty text and the false are
    // values and are written, as a length of 0 and a 00.
    EXPECT_EQ(serialize(guest), fromHex("08 0002 00000004  0b 0003 00000000  02 0004 00  00"));

    Store::UpdateEquipItemListNtf slotsInUse{.itemCategory = 255};
    // The category 255 fills its byte as ff, and -1 in the list becomes ffffffff.
    slotsInUse.equipItems.edit().append(-1);
    EXPECT_EQ(serialize(slotsInUse), fromHex("03 0001 ff  0f 0002 08 00000001 ffffffff  00"));

    // A null record pointer counts as no value, like a null text. The map is written as key type
    // 08, value type 0f and one entry, whose key 2 leads to a list of one record.
    Quest::SevenDaysPlanInfoAck plan{.missionRewardItemInfo = nullptr};
    plan.questList.edit()[2].append(std::make_shared<QuestInfo>(QuestInfo{.repeatCount = 1}));
    EXPECT_EQ(serialize(plan), fromHex("0d 0001 08 0f 00000001 00000002 0c 00000001 03 0004 01 00  00"));
}

TEST(Messages, AnEmptyValueStaysApartFromAnAbsentOne) {
    // Fields 1 and 2 are empty texts and field 9 is an empty list. Written again, they must give
    // the same digits and not vanish.
    const char* const digits = "0b 0001 00000000  0b 0002 00000000  0f 0009 08 00000000  00";
    const auto member = decoded<MemberItem>(digits);
    EXPECT_TRUE(member.equipItems.isSet());
    EXPECT_FALSE(member.groupName.isSet());
    EXPECT_EQ(serialize(member), fromHex(digits));
    // A negative list count is taken as an empty list, unlike a negative text length, which is
    // refused.
    EXPECT_TRUE(decoded<MemberItem>("0f 0009 08 ffffffff 00").equipItems.isSet());
}

TEST(Messages, ReadingSkipsWhatItDoesNotKnowAndKeepsTheRest) {
    UserItemInfo item{.itemIndex = 7};
    ASSERT_TRUE(deserialize(fromHex("06 0001 0009"                                 // known id, other type
                                    "0c 0004 0d 0001 0b 04 00000001 00000001 41"   // unknown id: a map in a struct,
                                    "0000000000000000  0e 0002 02 00000001 01  00" // and a set
                                    "0f 0003 08 00000001 00000001"
                                    "0f 0003 08 00000001 00000002"         // the later list replaces the earlier
                                    "0f 0003 0a 00000001 0000000000000003" // but not one of other elements
                                    "08 0002 00000005  00"),
                            item));
    // Still the 7 from before the read, since the 9 came under the right id but as a 16-bit number
    // (06).
    EXPECT_EQ(*item.itemIndex, 7);
    EXPECT_EQ(*item.itemCount, 5);
    // The second list wins as a whole and is not appended to the first. The third has 64-bit
    // elements (0a), so its 3 is dropped.
    EXPECT_TRUE(item.attachItems == QList<qint32>{2});

    // Elements of another type are found at any depth, and the field keeps its value.
    Quest::SevenDaysPlanInfoAck plan;
    // All four maps carry id 1, but only the first has the types of questList. The others must be
    // skipped to their exact end, or the field 3 behind them would be misread. The last is empty,
    // and even so must not clear the list.
    ASSERT_TRUE(deserialize(fromHex("0d 0001 08 0f 00000001 00000002 0c 00000001 03 0004 01 00"
                                    "0d 0001 08 0f 00000001 00000002 0b 00000001 00000001 41" // texts for records
                                    "0d 0001 0b 0f 00000001 00000001 41 0c 00000000"          // a text for a key
                                    "0d 0001 08 0c 00000000"                                  // records for the lists
                                    "08 0003 00000009  00"),
                            plan));
    ASSERT_EQ(plan.questList->value(2).size(), 1);
    EXPECT_EQ(*plan.questList->value(2).front()->repeatCount, 1);
    EXPECT_EQ(plan.questList->size(), 1);
    EXPECT_EQ(*plan.remainTime, 9);
}

TEST(Messages, HostileInputIsRefused) {
    // Well formed to the end: 1,048,576 records of a single 00 each, and one more 00 to close the
    // message. Each byte would become a whole record in memory, so the refusal cannot rest on
    // missing bytes.
    const QByteArray emptyRecords = fromHex("0f 0013 0c 00100000") + QByteArray(0x100000 + 1, '\0');
    // The counts of 7fffffff promise over two billion elements with only a few bytes behind them.
    // Elements of type 00 have no size against which a count could be checked. The deep structs
    // are closed properly, 100,001 ends for 100,000 structs and the message, so their depth is the
    // only ground for refusal.
    const std::pair<const char*, QByteArray> cases[] = {
        {"huge list", fromHex("0f 0013 0c 7fffffff 00 00")},
        {"huge unknown list", fromHex("0f 0063 0c 7fffffff 00 00")},
        {"huge unknown map", fromHex("0d 0063 02 02 7fffffff 00")},
        {"huge text", fromHex("0b 0014 7fffffff 41 41 00")},
        {"negative text", fromHex("0b 0014 ffffffff 00")},
        {"elements that take no room", fromHex("0f 0063 00 00000001 00")},
        {"unknown type", fromHex("07 0001 00")},
        {"deep structs", fromHex("0c 0063").repeated(100'000) + QByteArray(100'001, '\0')},
        {"deep lists", fromHex("0f 0063") + fromHex("0f 00000001").repeated(100'000)},
        {"a flood of empty records", emptyRecords},
    };
    for (const auto& [name, bytes] : cases) {
        Login::AccountDataAck account;
        EXPECT_FALSE(deserialize(bytes, account)) << name;
    }
}

TEST(Messages, RecordsAreSharedAndAnAbsentOneReadsAsEmpty) {
    RankingItem row;
    EXPECT_TRUE(row.memberItem->nickname->isEmpty());
    // Asked after the read above, to show that looking through an absent record does not create
    // it.
    EXPECT_FALSE(row.memberItem);

    row.memberItem.edit().exp = 5;
    const RankingItem copy = row;
    // The copy holds the same MemberItem, so it sees 5 become 6. edit() does not detach a shared
    // record.
    row.memberItem.edit().exp += 1;
    EXPECT_TRUE(copy.memberItem->exp == 6);

    const std::shared_ptr<Message> any = makeMessage(u"RankingItem");
    EXPECT_TRUE(messageCast<RankingItem>(any));
    EXPECT_FALSE(messageCast<MemberItem>(any));
}

TEST(Messages, TextForm) {
    const auto text = [](const Message& message) { return toString(message).toStdString(); };
    EXPECT_EQ(text(BaseStudyGroupInfo{}),
              "BaseStudyGroupInfo(GroupGUID: ,GroupName: ,LeaderName: ,PhotoVersion: 0,MemberCount: 0)");
    EXPECT_EQ(text(Login::AuthenticationAck{}), "AuthenticationAck(Result: Success,OtherUserInfo: <null>)");
    // 0x137 is 311, a value without a name, which is shown as its number. The absent CardIndex is
    // shown as 0.
    EXPECT_EQ(text(decoded<Log::ShadowingLogNtf>("08 0002 00000137 00")),
              "ShadowingLogNtf(CardIndex: 0,ContentsType: 311)");
    EXPECT_EQ(text(Quest::QuestInfoAck{.questInfo = QuestInfo{.repeatCount = 200, .newQuest = true}}),
              "QuestInfoAck(QuestInfo: QuestInfo(QuestIndex: 0,State: Ready,ProgressValue: 0,RepeatCount: 200,"
              "NewQuest: True))");
    EXPECT_EQ(text(Store::UpdateEquipItemListNtf{}), "UpdateEquipItemListNtf(ItemCategory: 0,EquipItems: )");
}

TEST(Messages, TheTextFormShowsNoSecret) {
    // Catches labels that end in one of the three words and captures the value up to the next
    // comma or bracket.
    const QRegularExpression secret("(?:Token|Password|AccountNumber): ([^,)]*)");
    int seen = 0;
    for (const MessageInfo* info : messages()) {
        const auto message = info->create();
        ASSERT_TRUE(deserialize(SampleEncoder::encode(*info), *message));
        for (const QRegularExpressionMatch& match : secret.globalMatch(toString(*message))) {
            EXPECT_EQ(match.captured(1).toStdString(), "***") << info->name;
            ++seen;
        }
    }
    // Without this the test would also pass if the pattern matched nothing at all.
    EXPECT_GT(seen, 0);
}

TEST(Enumerations, ConvertToAndFromText) {
    // Blanks around a name are ignored.
    EXPECT_EQ(enumFromName<Gender>(u" None "), static_cast<Gender>(5));
    // Digits are accepted even where the enumeration has no such name; a text that is neither a
    // name nor a number gives nullopt.
    EXPECT_EQ(enumFromName<ContentsType>(u"311"), static_cast<ContentsType>(311));
    EXPECT_EQ(enumFromName<Gender>(u"male"), std::nullopt);
    EXPECT_EQ(enumName(LanguageType::Chinese_TW).toStdString(), "Chinese_TW");
    EXPECT_EQ(enumValues<SortType>(), (QList{SortType::Descending, SortType::Ascending}));
}

TEST(Catalogue, FindsOperationsByAddress) {
    for (const Operation& operation : operations()) {
        EXPECT_EQ(findOperation(operation.address()), &operation);
        EXPECT_EQ(findOperation(operation.operation), &operation);
    }
    // The answer's message name can differ from the operation's: here it ends in _Bin, and below
    // the _V2 address takes a plain MailListReq.
    EXPECT_STREQ(findOperation(u"Login/AccountDataReq")->answer->name, "AccountDataAck_Bin");
    EXPECT_STREQ(findOperation(u"MailBox/MailListReq_V2")->request->name, "MailListReq");
    // An operation may have no answer, so callers must check the pointer.
    EXPECT_EQ(findOperation(u"User/GuideTutorialCompleteNtf")->answer, nullptr);
    // Near misses: an address without its _V2, a request under the wrong service, and the name of
    // an answer.
    for (const QStringView address : {u"MailBox/MailListReq", u"Etc/AccountDataReq", u"Login/AccountDataAck"})
        EXPECT_EQ(findOperation(address), nullptr);
}

} // namespace

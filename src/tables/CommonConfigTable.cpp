/*
 * Reads the configuration XML into one struct per section and works out gold key prices from it.
 * Read_Internal matches top-level elements by name, and the section helper passes each to the
 * `read` overload for its struct. The price functions build on each other: GetHelpGoldKey picks
 * the rule for a kind of help, and IsHelpGoldKey tries that rule for each use. They read the
 * shared instance, so the table must be loaded before prices are asked for.
 */
#include "tables/CommonConfigTable.h"

#include "tables/readers/XmlReader.h"

#include <cmath>
#include <limits>

namespace {

using Config = CommonConfigTable;
using GoldKeyPrices = QMap<GoldKeyUseType, int>;

// Charged for an error check at any count when the price list has no entry for it.
constexpr int UnlistedErrorCheckPrice = 32;

/// `<name Value="..."/>`
template <class T>
XmlField key(XmlReader& reader, QStringView name, T& target) {
    return reader.attribute(name, target, u"Value");
}

void read(XmlReader& reader, Config::AnsweringScore& score) {
    // Starting afresh keeps an element that is absent now from leaving its value of an earlier
    // read.
    score = {};
    reader.readChildren({
        key(reader, u"SentenceBlock", score.sentenceBlockScore),
        key(reader, u"VocaBlock", score.vocaBlockScore),
    });
}

void read(XmlReader& reader, Config::ScoreSection& score) {
    reader.readChildren({
        {u"SentenceBuilding", [&] { read(reader, score.sentenceBuilding); }},
        {u"VocaBuilding", [&] { read(reader, score.vocaBuilding); }},
        {u"Battle", [&] { reader.readChildren({key(reader, u"BlockScore", score.BattleBlockScore)}); }},
        key(reader, u"Combo", score.answerComboScore),
    });
}

void read(XmlReader& reader, Config::StudyGroupSection& group) {
    reader.readChildren({
        key(reader, u"DefaultMemberCount", group.DefaultMemberCount),
        key(reader, u"PointMemberCountMax", group.PointMemberCountMax),
        key(reader, u"ExtensionNeedPoint", group.ExtensionNeedPoint),
        key(reader, u"PointAddMemberCount", group.PointAddMemberCount),
        key(reader, u"InAppAddMemberCount", group.InAppAddMemberCount),
        key(reader, u"InAppMemberCountMax", group.InAppMemberCountMax),
        key(reader, u"JoinWaitMemberCount", group.JoinWaitMemberCount),
        key(reader, u"CreateGoldKey", group.CreateGoldKey),
        key(reader, u"CreateLevel", group.CreateLevel),
        key(reader, u"JoinLevel", group.JoinLevel),
    });
}

void read(XmlReader& reader, Config::FriendInviteSection& invite) {
    // Rewards are appended below, so without this reset a second read would double the lists.
    invite = {};
    while (reader.stepToStartTag()) {
        // Only the start of the name counts, so numbered elements such as SenderReward1 and
        // SenderReward2 land in the same list.
        const bool isForSender = reader.name().startsWith(u"SenderReward");
        if (!isForSender && !reader.name().startsWith(u"ReceiverReward"))
            reader.rejectElement();
        auto& rewards = isForSender ? invite.SenderRewardList : invite.ReceiverRewardList;
        // The invite count is read for senders only; a receiver's reward keeps 0.
        rewards.append({
            .inviteCount = isForSender ? reader.value(u"InviteCount") : 0,
            .itemIndex = reader.value(u"ItemIndex"),
            .itemCount = reader.value(u"ItemCount"),
            .stringKey = reader.text(u"StringKey"),
            .stringArgument = reader.text(u"StringArgument"),
        });
    }
}

void read(XmlReader& reader, Config::ExamSection& exam) {
    reader.readChildren({
        key(reader, u"TimePerQuestion", exam.TimePerQuestion),
        key(reader, u"PassScore", exam.PassScore),
        key(reader, u"RetryGoldKey", exam.RetryGoldKey),
        key(reader, u"ChallengeGoldKey", exam.ChallengeGoldKey),
    });
}

void read(XmlReader& reader, Config::VocaTestSection& test) {
    reader.readChildren({
        key(reader, u"TestTime", test.TestTime),
        key(reader, u"GoalScore", test.GoalScore),
        key(reader, u"AutoPass", test.AutoPass),
        key(reader, u"RetryGoldKey", test.RetryGoldKey),
        key(reader, u"ChallengeGoldKey", test.ChallengeGoldKey),
    });
}

void read(XmlReader& reader, Config::OXSection& quiz) {
    reader.readChildren({
        key(reader, u"TestTime", quiz.TestTime),
        key(reader, u"PassScore", quiz.PassScore),
        key(reader, u"AutoPass", quiz.AutoPass),
        key(reader, u"RetryGoldKey", quiz.RetryGoldKey),
        key(reader, u"ChallengeGoldKey", quiz.ChallengeGoldKey),
        key(reader, u"OXScore", quiz.OXScore),
        key(reader, u"ModifyScore", quiz.ModifyScore),
        key(reader, u"ReduceScore", quiz.ReduceScore),
    });
}

// These elements carry their number in a GoldKey attribute, not in Value, so `key` does not fit
// here.
void read(XmlReader& reader, Config::BonusGoldKeySection& bonus) {
    reader.readChildren({
        reader.attribute(u"ReviewEvent", bonus.ReviewEvent, u"GoldKey"),
        reader.attribute(u"LevelUp", bonus.LevelUp, u"GoldKey"),
        reader.attribute(u"Nudge", bonus.Nudge, u"GoldKey"),
    });
}

void read(XmlReader& reader, GoldKeyPrices& prices) {
    // Besides dropping old prices, this keeps a second read from tripping over its own entries at
    // the duplicate check below.
    prices.clear();
    while (reader.stepToStartTag()) {
        // The element's name is itself the enumerator. Unknown names, None and Max are passed over
        // without an error, so a misspelt use ends up unpriced.
        const auto use = TableValue::enumeratorNamed<GoldKeyUseType>(reader.name()).value_or(GoldKeyUseType::None);
        if (use == GoldKeyUseType::None || use == GoldKeyUseType::Max)
            continue;
        if (prices.contains(use))
            throw TableError("priced twice");
        prices.insert(use, reader.value(u"GoldKey"));
    }
}

void read(XmlReader& reader, Config::NeedRubySection& ruby) {
    reader.readChildren({
        {u"BonusRuby",
         [&] {
             // Nothing of BonusRuby is stored; its inside is stepped through only if it has one.
             if (!reader.isEmptyElement())
                 reader.readChildren({});
         }},
        reader.attribute(u"ListeningRoomOpen", ruby.ListeningRoomOpen, u"NeedRuby"),
        reader.attribute(u"PartCardOpen", ruby.PartCardOpen, u"NeedRuby"),
    });
}

void read(XmlReader& reader, QList<Config::BattleSection::GradeInfo>& grades) {
    grades.clear();
    const auto readGrade = [&] {
        // A grade name that the enum does not know is taken as S.
        grades.append({
            .grade =
                TableValue::enumeratorNamed<BattleResultGrade>(reader.text(u"Grade")).value_or(BattleResultGrade::S),
            .score = reader.value<qint16>(u"Score"),
            .min = reader.value(u"Min"),
            .max = reader.value(u"Max"),
        });
    };
    reader.readChildren({{u"element", readGrade}});
}

void read(XmlReader& reader, Config::BattleSection& battle) {
    // The gauge is a single element with four attributes, so it needs a handler of its own instead
    // of `key`.
    const auto readAngryGauge = [&] {
        battle.AngryTakePoint = reader.value(u"TakePoint");
        battle.AngryTotalPoint = reader.value(u"TotalPoint");
        battle.AngryDurationTime = reader.value(u"DurationTime");
        battle.AngryBonusPoint = reader.value(u"BonusPoint");
    };
    reader.readChildren({
        key(reader, u"CompletePoint", battle.CompletePoint),
        key(reader, u"ChunkPoint", battle.ChunkPoint),
        key(reader, u"UnlockCardCount", battle.UnlockCardCount),
        key(reader, u"TakeGroupContribution", battle.TakeGroupContribution),
        key(reader, u"FriendGradeScorePercent", battle.FriendGradeScorePercent),
        {u"AngryGauge", readAngryGauge},
        {u"GradeInfo", [&] { read(reader, battle.gradeInfoList); }},
    });
}

void read(XmlReader& reader, Config::FastFriendBonusSection& bonus) {
    reader.readChildren({key(reader, u"BonusPercent", bonus.bonusPercent), key(reader, u"LimitTime", bonus.limitTime)});
}

void read(XmlReader& reader, Config::PremiumBenefitSection& benefit) {
    reader.readChildren({
        key(reader, u"DailyComboRevivalItemCount", benefit.DailyComboRevivalItemCount),
        key(reader, u"AttendanceRewardMultiple", benefit.AttendanceRewardMultiple),
    });
}

// The type of `values` picks the overload. A new overload must stand above this template: at
// instantiation, argument-dependent lookup does not search the unnamed namespace, so one declared
// below would not be found.
template <class Section>
XmlField section(XmlReader& reader, QStringView name, Section& values) {
    return {name, [&reader, &values] { read(reader, values); }};
}

} // namespace

int CommonConfigTable::GetNeedGoldKey(GoldKeyUseType type) {
    // A use without a listed price costs 0, the default of QMap::value.
    return Instance().m_goldKeyPrices.value(type);
}

int CommonConfigTable::GetErrorCheckGoldKey(int count) {
    if (!Instance().m_goldKeyPrices.contains(GoldKeyUseType::ErrorCheck))
        return UnlistedErrorCheckPrice;
    // With a base price of 2, the third check costs 2 * 2 * 2 = 8. The power is taken in floating
    // point because it soon outgrows an int: 100 to the fifth is 10,000,000,000.
    const double price = std::pow(GetNeedGoldKey(GoldKeyUseType::ErrorCheck), count);
    // The clamp must come before the cast, as converting a double beyond the range of int is
    // undefined.
    return static_cast<int>(std::clamp<double>(price, 0, std::numeric_limits<int>::max()));
}

int CommonConfigTable::GetHelpGoldKey(GoldKeyUseType type, int use) {
    switch (type) {
    // Uses outside the range are priced as its nearest end: a seventh error check costs as much as
    // the fifth, and use 0 as much as the first.
    case GoldKeyUseType::ErrorCheck: return GetErrorCheckGoldKey(std::clamp(use, 1, MostErrorChecks));
    // A hint priced at 10 costs 10, 20 and 30, and stays at 30 from then on.
    case GoldKeyUseType::Hint: return GetNeedGoldKey(type) * std::clamp(use, 1, MostHintMultiple);
    default: return GetNeedGoldKey(type);
    }
}

bool CommonConfigTable::IsHelpGoldKey(GoldKeyUseType type, int price) {
    const int uses = type == GoldKeyUseType::ErrorCheck ? MostErrorChecks
                     : type == GoldKeyUseType::Hint     ? MostHintMultiple
                                                        : 1;
    // Trying each use through GetHelpGoldKey keeps this check in step with the pricing. For a hint
    // priced at 10 it accepts 10, 20 and 30, but not 40.
    for (int use = 1; use <= uses; ++use) {
        if (GetHelpGoldKey(type, use) == price)
            return true;
    }
    return false;
}

// The order of the tests matters: a challenge course is free even for a classroom quiz, and a
// classroom quiz ignores both its game and whether it was passed.
int CommonConfigTable::GetUnitTryGoldKey(const UnitTry& unit) {
    if (unit.isChallengeCourse)
        return 0;
    if (unit.isClassroomQuiz)
        return unit.tries > 0 ? Exam().RetryGoldKey : 0;
    // The two games are sibling types, so the cast gives the conditional a common one. Both
    // branches are then references to the base, and nothing is copied.
    const QuizSection& game = unit.isVocabulary ? static_cast<const QuizSection&>(VocaTest()) : OX();
    return unit.passed ? game.ChallengeGoldKey : game.RetryGoldKey;
}

void CommonConfigTable::Read_Internal(XmlReader& reader) {
    const auto readGoldKey = [&] {
        reader.readChildren({
            section(reader, u"BonusGoldKey", m_bonusGoldKey),
            section(reader, u"NeedGoldKey", m_goldKeyPrices),
        });
    };
    while (reader.skipToStartTag()) {
        // The root has a handler that does nothing, so that the loop can go on to the sections
        // inside it.
        reader.readElement({
            {u"CommonConfigTable", [] {}},
            section(reader, u"Score", m_score),
            section(reader, u"StudyGroup", m_studyGroup),
            section(reader, u"FriendInvite", m_friendInvite),
            section(reader, u"Exam", m_exam),
            section(reader, u"VocaTest", m_vocaTest),
            section(reader, u"OXQuiz", m_ox),
            {u"GoldKey", readGoldKey},
            section(reader, u"Ruby", m_needRuby),
            section(reader, u"Battle", m_battle),
            section(reader, u"FastFriendBonus", m_fastFriendBonus),
            section(reader, u"PremiumBenefit", m_premiumBenefit),
        });
    }
}

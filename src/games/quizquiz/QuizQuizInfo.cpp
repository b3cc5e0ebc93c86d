/*
 * Fetches cards, turns them into the questions of a match, and names the week that a contest
 * belongs to. GetCards goes from card indexes to the server's records and on to the downloaded
 * cards, and hands both lists to its callback; SetCards pairs them up again, shuffles and picks a
 * bonus. SetQuizType has to follow SetCards, since it marks the questions already there. For
 * typing questions GetViewSentence(grade) comes first, because it chooses the word that the other
 * overload and ExampleCount work with.
 */
#include "games/quizquiz/QuizQuizInfo.h"

#include "content/HTTPDownloader.h"
#include "core/Random.h"
#include "core/StringExtension.h"
#include "core/WallClock.h"
#include "lesson/helpers/Grades.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "model/TutorialController.h"
#include "operations/UserCard.h"
#include "protocol/UserCard.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"

#include <QRegularExpression>

namespace {

/// A course that the table does not know has this many cards.
constexpr int UnknownCourseCards = 324;
constexpr int WeekZoneHours = 9;

/// The marks that end a word, which stay beside whatever replaces it: "word," keeps its comma.
QString trailingMarks(const QString& word) {
    // Scans back from the end to the last letter or digit. A word made of marks alone comes back
    // whole, and one without closing marks gives an empty string.
    qsizetype end = word.size();
    while (end > 0 && !word.at(end - 1).isLetterOrNumber())
        --end;
    return word.mid(end);
}

/// The first letter outside the colour tags in capitals.
QString titleCased(QString text) {
    // Tags are stepped over so that their own letters stay untouched: "<b>cat" becomes "<b>Cat",
    // not "<B>cat".
    bool isInTag = false;
    for (QChar& letter : text) {
        if (letter == u'<')
            isInTag = true;
        else if (letter == u'>')
            isInTag = false;
        else if (!isInTag && letter.isLetter()) {
            // Not the machine's locale: a Turkish one would dot the capital I of an English word.
            letter = letter.toUpper();
            break;
        }
    }
    return text;
}

QString withoutTags(QString text) {
    // The match is the shortest one, so "<b>cat</b>" leaves "cat"; a greedy one would run from the
    // first bracket to the last and take the word too.
    static const QRegularExpression Tag("<.*?>");
    return text.remove(Tag);
}

} // namespace

void QuizQuizInfo::Settings::takePreparation(std::shared_ptr<ThPacket::Quiz::QuizQuizPrepareInfoAck> prepare) {
    s_QuizQuizPrepareInfo = std::move(prepare);
    s_PreparedWeek = WeekOfYear();
}

QuizQuizInfo::Settings& QuizQuizInfo::settings() {
    static Settings shared;
    return shared;
}

QString QuizQuizInfo::Question::GetViewSentence(int grade) {
    if (InputType != QuizInputType::Typing_Voca)
        return card->sentence;
    // The word is chosen once and kept, so later calls show the same gap even with another grade.
    // If no usable word was found, CorrectVoca stays empty and the next call tries again.
    if (CorrectVoca.isEmpty()) {
        CorrectVocaIndex = TypingVocaExtention::GetVocaIndex(card->sentence, grade);
        const QStringList words = TypingVocaExtention::GetWords(card->sentence);
        if (CorrectVocaIndex >= 0 && CorrectVocaIndex < words.size())
            CorrectVoca = StringExtension::RemoveSpecialCharacters(withoutTags(words.at(CorrectVocaIndex))).toLower();
    }
    // One underscore for each letter of the answer: "Apples," is shown as "______,".
    return GetViewSentence(QString(CorrectVoca.size(), u'_'));
}

QString QuizQuizInfo::Question::GetViewSentence(const QString& replace) const {
    QStringList words = TypingVocaExtention::GetWords(card->sentence);
    if (CorrectVocaIndex < 0 || CorrectVocaIndex >= words.size())
        return card->sentence;
    const QString own = words.at(CorrectVocaIndex);
    static const QRegularExpression Capital("^[A-Z]");
    // A typed "apple" in the place of "Apple," becomes "Apple,". Text that starts with a blank is
    // left alone, since "_pple" would otherwise turn into "_Pple".
    const QString piece = !replace.startsWith('_') && Capital.match(own).hasMatch() ? titleCased(replace) : replace;
    words[CorrectVocaIndex] = piece + trailingMarks(own);
    return words.join(' ');
}

int QuizQuizInfo::Question::ExampleCount() const {
    if (InputType == QuizInputType::Typing_Voca)
        return int(CorrectVoca.size());
    return int(LearningExtensions::CreateCorrectUserAnswer(*card, AnswerLevel::Level1, false).size());
}

// The callback tells three outcomes apart: cards and records with true; records alone with false
// when the cards did not all load; and two empty lists with false when there were too few records.
// It can run before this method returns, if the course is too small.
void QuizQuizInfo::GetCards(
    const QObject* owner, ContentsType contentsType, QList<int> cardIndexes,
    const std::function<void(const QList<std::shared_ptr<Card>>&, const QList<BasicCardInfoPtr>&, bool)>& callback) {
    const auto fail = [callback] { callback({}, {}, false); };
    if (cardIndexes.isEmpty()) {
        const int known = ContentsTable::GetTotalCardCount(contentsType);
        const int total = known > 0 ? known : UnknownCourseCards;
        // A course smaller than a match cannot give QuestionCount different cards, so nothing is
        // requested.
        if (total < QuestionCount) {
            fail();
            return;
        }
        cardIndexes = RandomUtil::RangeDiff(1, total + 1, QuestionCount);
    }
    const auto fetch = [owner, callback, fail](const std::shared_ptr<ThPacket::UserCard::BasicCardInfoListAck>& ack) {
        const QList<BasicCardInfoPtr> infos = *ack->cardInfos;
        if (infos.size() < QuestionCount) {
            fail();
            return;
        }
        // The course gave its cards, but their records did not all come.
        const auto unloaded = [callback, infos] { callback({}, infos, false); };
        const auto order = [infos, callback, unloaded](const QList<std::shared_ptr<Card>>& loaded) {
            if (loaded.size() != infos.size()) {
                unloaded();
                return;
            }
            QList<std::shared_ptr<Card>> cards;
            // Puts the cards into the order of the records, whatever order they were loaded in.
            // The index is enough to match them, as the request named a single course; a null or
            // missing card fails the whole set.
            for (const BasicCardInfoPtr& info : infos) {
                const auto same = std::ranges::find_if(loaded, [&](const std::shared_ptr<Card>& card) {
                    return card && card->cardIndex == *info->cardIndex;
                });
                if (same == loaded.end()) {
                    unloaded();
                    return;
                }
                cards.append(*same);
            }
            callback(cards, infos, true);
        };
        HTTPDownloader::Instance().RequestCards(infos, {owner, order});
    };
    Packet::UserCard::BasicCardInfoListReq(contentsType, cardIndexes, {owner, fetch});
}

void QuizQuizInfo::SetCards(const QList<std::shared_ptr<Card>>& cards, const QList<BasicCardInfoPtr>& cardInfos) {
    // Cleared before the size check, so lists that do not belong together leave no questions
    // instead of the previous match's.
    Questions.clear();
    if (cards.size() != cardInfos.size())
        return;
    for (const std::shared_ptr<Card>& card : cards.mid(0, QuestionCount)) {
        const auto info = std::ranges::find_if(cardInfos, [&](const BasicCardInfoPtr& record) {
            return *record->contentsType == card->contentsType && *record->cardIndex == card->cardIndex;
        });
        // A card without its record is skipped, so there can be fewer questions than cards.
        if (info == cardInfos.end())
            continue;
        auto question = std::make_shared<Question>();
        question->card = card;
        question->CardInfo = *info;
        Questions.append(question);
    }
    Random::shuffle(Questions);
    if (Questions.isEmpty())
        return;
    const auto count = int(Questions.size());
    // The bonus falls in the later part of the shuffled match: with 10 questions the index is from
    // 4 to 9. For a single question 1 / 2 - 1 gives -1, which max lifts to 0.
    Questions.at(Random::range(std::max(count / 2 - 1, 0), count))->IsBonus = true;
}

void QuizQuizInfo::SetQuizType(QuizInputType type) {
    for (const auto& question : Questions)
        question->InputType = type;
}

// Names a week by its Monday, in a zone nine hours ahead of UTC: Sunday 15:00 UTC is already
// Monday 00:00 there and opens the new week, while 14:59 belongs to the old one. dayOfWeek is 1 on
// Monday, so a Wednesday, 3, goes back two days.
QString QuizQuizInfo::weekOf(const QDateTime& utc) {
    const QDate day = utc.toUTC().addSecs(qint64(WeekZoneHours) * 3600).date();
    return day.addDays(1 - day.dayOfWeek()).toString("yyMMdd");
}

QString QuizQuizInfo::WeekOfYear() {
    return weekOf(WallClock::now());
}

#include "speech/ui/SpokenSentence.h"

#include "core/Random.h"
#include "engine/GameClock.h"
#include "lesson/helpers/SpeechColors.h"
#include "speech/grading/SpokenText.h"
#include "ui/theme/ColorManager.h"

namespace {

constexpr auto Black = "#262626";
constexpr auto Orange = "#ff7f00";
constexpr auto Red = "#923E45";
/// At the hardest level, a shorter sentence is all blanks.
constexpr int FewestWordsWithAClue = 4;
constexpr int EmptyResultsPerWord = 3;

QString colored(const QString& text, const QString& color) {
    return text.isEmpty() ? text : QStringLiteral("<color=%1>%2</color>").arg(color, text);
}

using LearningExtensions::ReadingColor;
using LearningExtensions::UnreadColor;

/// The wrong words, which count the words of the sentence as it is spoken, moved to the words of the sentence as it is
/// written. A written word of which any part was wrong is wrong once, and wholly wrong if any part was. An index past
/// the sentence's end marks no word.
QList<STTComparison::WrongInfo> inWrittenWords(const QString& text, const QList<STTComparison::WrongInfo>& wrongWords) {
    const QList<qsizetype> written = SpokenText::writtenWordOf(text);
    QList<STTComparison::WrongInfo> moved;
    for (STTComparison::WrongInfo wrong : wrongWords) {
        wrong.Index = wrong.Index >= 0 && wrong.Index < written.size() ? int(written[wrong.Index]) : -1;
        const auto same = std::ranges::find(moved, wrong.Index, &STTComparison::WrongInfo::Index);
        if (wrong.Index < 0 || same == moved.end())
            moved.append(wrong);
        else if (wrong.Type == STTComparison::WrongType::Wrong)
            same->Type = wrong.Type;
    }
    return moved;
}

} // namespace

QString SpokenSentence::blanked(const QString& text, int difficulty) {
    if (difficulty != 1 && difficulty != 2)
        return text;
    QStringList words = text.split(' ');
    const int count = static_cast<int>(words.size());
    const int clues = difficulty == 1 ? std::max(count / 2, 1) : int{count >= FewestWordsWithAClue};
    for (const int index : RandomExtention::RangeAndDuplAndCount(0, count, static_cast<quint32>(count - clues), false))
        words[index].fill('_');
    return words.join(' ');
}

void SpokenSentence::setText(const QString& text) {
    m_subtitle.stop();
    m_isSubtitled = false;
    m_text = text;
    m_heardLength = m_emptyResults = 0;
    show(colored(text, ReadingColor()));
}

void SpokenSentence::show(const QString& markup) {
    if (std::exchange(m_markup, markup) != markup)
        emit changed();
}

void SpokenSentence::showLit(qsizetype length, const QString& color) {
    show(colored(m_text.left(length), color) + colored(m_text.mid(length), ReadingColor()));
}

void SpokenSentence::PlaySubtitle(double duration) {
    m_subtitle.stop();
    m_isSubtitled = true;
    m_subtitle = runSubtitle(duration);
}

Routine SpokenSentence::runSubtitle(double duration) {
    const double perCharacter = duration / static_cast<double>(std::max<qsizetype>(m_text.size(), 1));
    const double start = GameClock::now();
    for (qsizetype length = 0; length <= m_text.size(); ++length) {
        if (const double wait = start + perCharacter * static_cast<double>(length) - GameClock::now(); wait > 0)
            co_await seconds(wait);
        show(colored(m_text.left(length), ReadingColor()) + colored(m_text.mid(length), UnreadColor()));
    }
}

void SpokenSentence::endSubtitle() {
    if (m_isSubtitled)
        setText(m_text);
}

void SpokenSentence::SetPartialText(QString heard) {
    if (heard.isEmpty())
        heard = m_text.section(' ', 0, ++m_emptyResults / EmptyResultsPerWord);
    const qsizetype wordCount = heard.count(' ') + 1;
    const qsizetype length = wordCount == 1 ? heard.size() : m_text.split(' ').mid(0, wordCount).join(' ').size();
    if (length > m_heardLength) {
        m_heardLength = length;
        showLit(length, HeardColor);
    }
}

void SpokenSentence::SetWrongText(const QString& text, ResultType grade, QList<STTComparison::WrongInfo> wrongWords) {
    m_text = text;
    const bool isFail = grade == ResultType::Fail;
    const QString base = ColorManager::Color(ColorType::Label_Black).name();
    if (grade == ResultType::Perfect || wrongWords.isEmpty())
        return show(colored(isFail ? colored(text, Red) : text, base));
    const qsizetype wordCount = text.count(' ') + 1;
    wrongWords = inWrittenWords(text, wrongWords);
    if (!isFail)
        wrongWords.resize(1 + Random::index(wrongWords.size()));
    // The entries are taken from the front, never more of them than the sentence has words.
    wrongWords.resize(std::min(wrongWords.size(), wordCount));

    // A span opens on the space before its word and closes on the space after it, so that it takes in that first
    // space. The spaces are found anew after each insertion; the tags themselves hold none.
    const auto spaceAt = [](const QString& markup, qsizetype number) {
        qsizetype at = -1;
        for (qsizetype found = 0; found < number && (at = markup.indexOf(' ', at + 1)) >= 0;)
            ++found;
        return at < 0 ? markup.size() : at;
    };
    QString markup = text;
    for (const STTComparison::WrongInfo& wrong : std::as_const(wrongWords)) {
        const qsizetype word = wrong.Index;
        if (word < 0 || word >= text.size() || word >= wordCount)
            continue;
        const bool isClose = wrong.Type == STTComparison::WrongType::NotBad;
        const QString color = isFail ? (isClose ? Orange : Red) : (isClose ? Black : Orange);
        markup.insert(word == 0 ? 0 : spaceAt(markup, word), QStringLiteral("<color=%1>").arg(color));
        markup.insert(spaceAt(markup, word + 1), QStringLiteral("</color>"));
    }
    if (isFail) {
        const qsizetype lastEnd = markup.lastIndexOf(QStringLiteral("</color>"));
        markup.insert(lastEnd < 0 ? 0 : lastEnd + 8, QStringLiteral("<color=%1>").arg(Orange));
        markup += QStringLiteral("</color>");
    }
    show(colored(markup, base));
}

void SpokenSentence::showScores(const QList<Speech::WordsItem>& words) {
    show(LearningExtensions::ToSpeechResultColor(m_text, words, true));
}

bool SpokenSentence::isUnderlined(int wordIndex) const {
    return m_markup.split(' ').value(wordIndex).startsWith(u"<u>");
}

/*
 * Sorts accuracy scores into colour bands and turns scored speech into markup and verdicts. Both
 * the band bounds and the cut-line for weak words are read from the remote settings at each call,
 * so nothing is kept here between calls. The markup functions and ToSpeechScoreColor() share the
 * bands; the underline and GetResultType() share the test for weakness. The tutorial checks use
 * neither: they go by a fixed accuracy and by how many words scored nothing.
 */
#include "lesson/helpers/SpeechColors.h"

#include "core/AppConfig.h"
#include "services/remote/RemoteConfigManager.h"
#include "tables/aids/LearningAidTables.h"
#include "ui/theme/ColorManager.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace LearningExtensions {
namespace {

using Key = RemoteConfigManager::KeyType;
using Bounds = std::array<int, 3>;

struct Band {
    const char* textColor;
    ColorType paletteColor;
};

// Best band first, and one band more than there are bounds: bandOf() uses the place of the bound
// as the index here, and the last band takes the scores below them all.
constexpr std::array Bands{Band{"#44433E", ColorType::Col_Sepia}, Band{"#C6A124", ColorType::Col_Yellow},
                           Band{"#C86F3B", ColorType::Col_Bronze}, Band{"#BF3C24", ColorType::Col_Red}};
constexpr Bounds DefaultBounds{90, 80, 70};
constexpr float InaudibleAccuracy = 10;

// The setting must be a JSON array of exactly three numbers. Empty or malformed text parses to an
// empty array and so gives the defaults too.
Bounds bounds() {
    const QJsonArray values =
        QJsonDocument::fromJson(RemoteConfigManager::Instance().GetStringValue(Key::WORD_SCORE_DIVISION).toUtf8())
            .array();
    if (values.size() != std::ssize(DefaultBounds) || !std::ranges::all_of(values, &QJsonValueConstRef::isDouble))
        return DefaultBounds;
    return {values[0].toInt(), values[1].toInt(), values[2].toInt()};
}

// The first bound reached wins, so the bounds have to descend. With the defaults, 85 misses 90 but
// reaches 80, which is index 1, yellow; 60 reaches none, so the search ends at index 3, red.
const Band& bandOf(float score) {
    const Bounds lowest = bounds();
    const auto reached =
        std::ranges::find_if(lowest, [score](int bound) { return score >= static_cast<float>(bound); });
    return Bands.at(static_cast<size_t>(reached - lowest.begin()));
}

// A score equal to the cut-line is not weak.
bool isWeak(const Speech::ScoredSpan& span) {
    return span.AccuracyScore <
           static_cast<float>(RemoteConfigManager::Instance().GetIntValue(Key::SPEECH_UNDERLINE_CUTLINE));
}

QString colored(const QString& text, const Speech::ScoredSpan& span, bool underLine) {
    // One call fills both places, so a "%1" within the text itself is left as it is.
    const QString markup = QStringLiteral("<color=%1>%2</color>").arg(bandOf(span.AccuracyScore).textColor, text);
    return underLine && isWeak(span) ? "<u>" + markup + "</u>" : markup;
}

// An empty list counts as half unheard, which is why CheckWrongTutorialSpeaking() asks for
// emptiness first.
bool isHalfUnheard(const QList<Speech::WordsItem>& words) {
    const auto unheard = std::ranges::count_if(words, [](const auto& word) { return word.AccuracyScore <= 0; });
    return unheard >= words.size() / 2;
}

} // namespace

QString ToSpeechResultColor(const QString& sentence, const QList<Speech::WordsItem>& wordsItems, bool underLine) {
    QStringList words = sentence.split(' ');
    // Words and scores are paired by position alone. Words beyond the last score stay without
    // colour, and surplus scores are ignored.
    for (qsizetype i = 0; i < std::min(words.size(), wordsItems.size()); ++i)
        words[i] = colored(words[i], wordsItems[i], underLine);
    return words.join(' ');
}

QString ToSpeechPhonemesResultColor(const QList<Speech::PhonemesItem>& phonemesItems, bool underLine) {
    QString text;
    for (const Speech::PhonemesItem& item : phonemesItems)
        text += colored(PronunciationTableInfo::GetIPAPronunciation(item.Phoneme), item, underLine);
    return text;
}

QString ToSpeechPhonToIPAPron(const QList<Speech::PhonemesItem>& phonemesItems) {
    QString text;
    for (const Speech::PhonemesItem& item : phonemesItems)
        text += PronunciationTableInfo::GetIPAPronunciation(item.Phoneme);
    return text;
}

// Each edition has its own pair: grey on faint in the English one, red on a warm grey in the others.
QString ReadingColor() {
    const bool isEnglish = AppConfig::Instance().AppType == LanguageType::English;
    return ColorManager::Color(isEnglish ? ColorType::Label_Grey : ColorType::Btn_Red_Normal).name();
}

QString UnreadColor() {
    const bool isEnglish = AppConfig::Instance().AppType == LanguageType::English;
    return isEnglish ? ColorManager::Color(ColorType::Btn_Blank).name() : QColor(178, 172, 160).name();
}

QColor ToSpeechScoreColor(float score) {
    return ColorManager::Color(bandOf(score).paletteColor);
}

// The weak words are looked at first; the overall accuracy matters only once there is one. An
// accuracy equal to the pass score is still Ok.
ResultType GetResultType(const Speech::ScoreResult& scoreResult) {
    if (std::ranges::none_of(scoreResult.ResultWords(), isWeak))
        return ResultType::Perfect;
    const auto passScore = static_cast<float>(RemoteConfigManager::Instance().GetIntValue(Key::PRON_SCORE));
    return scoreResult.AccuracyScore() >= passScore ? ResultType::Ok : ResultType::Fail;
}

bool CheckBadTutorialSpeaking(const std::optional<Speech::ScoreResult>& scoreResult) {
    return scoreResult &&
           (scoreResult->AccuracyScore() < InaudibleAccuracy || isHalfUnheard(scoreResult->ResultWords()));
}

// Without a result, neither this nor CheckBadTutorialSpeaking() holds. With a result that has no
// words, both do, so the order in which a caller asks them matters.
bool CheckWrongTutorialSpeaking(const std::optional<Speech::ScoreResult>& scoreResult) {
    return scoreResult && (scoreResult->ResultWords().isEmpty() || !isHalfUnheard(scoreResult->ResultWords()));
}

} // namespace LearningExtensions

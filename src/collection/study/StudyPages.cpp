/*
 * Holds the preview, tips and dictionary pages of the study popup, and the text cleaning for what
 * learners write. Each page's Init takes what it needs from the card, sets IsInit so the popup
 * does not fill it twice, and signals the view. The dictionary page only builds a web address; the
 * device opens it on request.
 */
#include "collection/study/StudyPages.h"

#include "core/AppConfig.h"
#include "core/StringExtension.h"
#include "engine/Device.h"
#include "lesson/checking/UICheckingExplanation.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

namespace {

/// The language code of the learner's own language, for the translating dictionary.
QString languageCode() {
    // The account's content language comes first; without account data the app's interface
    // language stands in. Languages not listed below fall back to English.
    const auto account = MyAccount::AccountData();
    const LanguageType language = account ? *account->contentsLanguageType : AppConfig::Instance().UILanguageType;
    switch (language) {
    case LanguageType::Korean: return "ko";
    case LanguageType::Japanese: return "ja";
    case LanguageType::Chinese: return "zh-CN";
    case LanguageType::Chinese_TW: return "zh-TW";
    case LanguageType::Vietnamese: return "vi";
    case LanguageType::Spanish: return "es";
    case LanguageType::Indonesian: return "id";
    case LanguageType::Thai: return "th";
    case LanguageType::Russian: return "ru";
    case LanguageType::German_DE: return "de";
    case LanguageType::French: return "fr";
    case LanguageType::Portuguese_BR: return "pt";
    default: return "en";
    }
}

QStringList chunksOf(const Card& card) {
    QStringList chunks;
    for (const QString& chunk : LearningExtensions::CreateCorrectUserAnswer(card, AnswerLevel::Level2, false))
        chunks.append(StringExtension::ToShowAnswerAbbreviation(chunk));
    return chunks;
}

} // namespace

QString cleanedWriting(const QString& text) {
    // The match is the shortest one, so "good <b>job</b>" becomes "good job"; a greedy match would
    // take "job" too. A lone "<" with no ">" after it stays.
    static const QRegularExpression tags("<.*?>");
    QString plain;
    plain.reserve(text.size());
    // Beside those outside the basic plane, the pictographs of the symbol blocks are emoji too.
    const auto isPictograph = [](QChar unit) {
        // The category test keeps other characters of these blocks, such as the ornamental
        // brackets and circled digits, while a star like U+2605 goes.
        const char16_t code = unit.unicode();
        return unit.category() == QChar::Symbol_Other &&
               ((code >= 0x2600 && code <= 0x27BF) || (code >= 0x2B00 && code <= 0x2BFF));
    };
    for (const QChar unit : text) {
        // Dropping each surrogate half removes every character beyond U+FFFF, which covers most
        // emoji but also rare ideographs. U+FE0F and U+200D only style or join emoji and would
        // stay behind unseen.
        if (!unit.isSurrogate() && unit != QChar(0xFE0F) && unit != QChar(0x200D) && !isPictograph(unit))
            plain.append(unit);
    }
    // The server takes no text with a character that no one may be shown, such as a tab or a direction mark.
    return StringExtension::WithoutUnshowable(plain.remove(tags), true);
}

void StudyPreviewPage::Init(const Card& card) {
    // The page keeps its own copy, as the getters read the previews long after Init has returned.
    m_card = std::make_shared<const Card>(card);
    m_coverUrl = ContentsTable::GetCoverImageUrl(card.contentsType);
    m_count = int(card.previews.size());
    // For a card without previews this does nothing, since index 0 is already out of range.
    show(0);
    IsInit = true;
    emit changed();
}

void StudyPreviewPage::show(int index) {
    if (index < 0 || index >= m_count)
        return;
    m_PreviewCount = index;
    emit changed();
}

QString StudyPreviewPage::descriptionTitle() const {
    // The count is tested first in all four getters, so a card without previews yields empty
    // strings rather than indexing an empty list.
    return m_count > 0 ? m_card->previews[m_PreviewCount].descriptionTitle : QString();
}

QString StudyPreviewPage::description() const {
    return m_count > 0 ? m_card->previews[m_PreviewCount].description : QString();
}

QString StudyPreviewPage::message() const {
    return m_count > 0 ? m_card->previews[m_PreviewCount].message : QString();
}

QString StudyPreviewPage::imageUrl() const {
    return m_count > 0 ? m_card->previews[m_PreviewCount].descriptionImageUrl : QString();
}

void StudyTipsPage::Init(const Card& card) {
    m_chunks = chunksOf(card);
    m_interpretation = card.sentenceInterpret;
    // Clearing first lets a repeated Init replace the tips instead of adding to them.
    m_tips.clear();
    for (const Card::Explanation& explanation : card.explanations) {
        QString content;
        // The content is JSON, either one string or an array of lines: ["a", "b"] becomes "a" and
        // "b" on two lines. Any other kind leaves the content empty, but its heading is still
        // listed.
        if (explanation.content.isString()) {
            content = explanation.content.toString();
        } else if (explanation.content.isArray()) {
            QStringList lines;
            for (const auto& line : explanation.content.toArray())
                lines.append(line.toString());
            content = lines.join('\n');
        }
        m_tips.append(QVariantMap{{"title", headingOf(explanation)}, {"content", content}});
    }
    IsInit = true;
    emit changed();
}

void StudyDictionaryPage::Init(const Card& card) {
    // A course of words alone has no sentence to split, so the word itself is the single chunk.
    if (UtilContents::IsOnlyVoca(card.contentsType)) {
        m_chunks = {card.vocabulary};
        m_interpretation = card.vocaInterpret;
    } else {
        m_chunks = chunksOf(card);
        m_interpretation = card.sentenceInterpret;
    }
    // An empty example selects the dictionary's start page. The call also checks the connection
    // and emits changed, so Init does not emit it again.
    OnClickExample({});
    IsInit = true;
}

QString StudyDictionaryPage::defaultAddress() {
    // The country setting picks the service, not the learner's language: Naver's dictionary for
    // Korea, Google Translate elsewhere.
    if (AppConfig::Instance().CountryType == CountryType::Korea)
        return "https://en.dict.naver.com/";
    return "https://translate.google.com/?hl=" + languageCode();
}

QString StudyDictionaryPage::searchAddress() {
    if (AppConfig::Instance().CountryType == CountryType::Korea)
        return "https://en.dict.naver.com/search.nhn?sLn=en&isOnlyViewEE=N&query=";
    // The one code serves as both page language and target language, so a French learner gets "fr"
    // twice; the source language is left to detection. The text parameter stands last so that the
    // query can simply be appended.
    const QString code = languageCode();
    return "https://translate.google.com/?hl=" + code + "#view=home&op=translate&sl=auto&tl=" + code + "&text=";
}

void StudyDictionaryPage::OnClickExample(const QString& example) {
    const QString text = example.trimmed();
    // Percent encoding turns "pick up" into "pick%20up" and keeps an "&" in the example from
    // ending the query early. Its result is plain ASCII, so reading it as Latin-1 loses nothing.
    m_address =
        text.isEmpty() ? defaultAddress() : searchAddress() + QString::fromLatin1(QUrl::toPercentEncoding(text));
    m_isOffline = !Device::Instance().isOnline();
    emit changed();
}

void StudyDictionaryPage::OnClickOpen() {
    // The connection is checked again, as it may have changed since the address was built. When
    // offline the address is kept, so a later click can still open it.
    m_isOffline = !Device::Instance().isOnline();
    emit changed();
    if (!m_isOffline)
        Device::Instance().openUrl(m_address);
}

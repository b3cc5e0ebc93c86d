/*
 * Runs the popup that covers a scene load, with a word from the current course if one is wanted
 * and found. Init picks the card and starts the coroutine `stay`, which closes the popup after the
 * word's time is up and FinishedLoading has been called. A tap can close it sooner, though not
 * before the load has finished.
 */
#include "navigation/Popup_Loading.h"

#include "content/HTTPDownloader.h"
#include "core/StringExtension.h"
#include "engine/Engine.h"
#include "model/MyAccount.h"
#include "tables/Card.h"
#include "tables/UtilAppTables.h"

namespace {

constexpr double FadeDelay = 0.5;
constexpr double FadeLength = 0.5;
constexpr double SecondsPerWordTime = 5;
/// The hint to tap is worth showing only while the word has this long to stay.
constexpr double HintMinimum = 2;

/// How long the word is on screen, its fade included.
double wordDuration() {
    return SecondsPerWordTime * MyAccount::GetPopupWordTime();
}

} // namespace

void Popup_Loading::FinishedLoading() {
    Popup_Loading* popup = Instance();
    if (!popup)
        return;
    popup->m_hasFinishedLoading = true;
    // With a word time of 1 the word has 5 seconds: a load that ends after 2.5 leaves 2.5 and
    // shows the hint, one that ends after 3.5 does not.
    popup->m_isHintShown = wordDuration() - (GameClock::now() - popup->m_openedAt) >= HintMinimum;
    emit popup->changed();
}

std::optional<Popup_Loading::Entry> Popup_Loading::entryOf(const Card& card, bool isVocabulary) {
    if (isVocabulary)
        return Entry{StringExtension::RemoveSlash(card.vocabulary), card.vocaInterpret};

    const auto expression =
        std::ranges::find(card.explanations, Card::Explanation::ExpressionTitle, &Card::Explanation::title);
    if (expression == card.explanations.end())
        return std::nullopt;

    const QString content = expression->content.toString();
    // "a = b" gives a and b, and "a" alone gets an empty meaning. A second '=' makes three parts,
    // which falls back to the card's sentence.
    const QStringList parts = content.split('=');
    if (content.isEmpty() || parts.size() > 2)
        return Entry{card.sentence, card.sentenceInterpret};
    return Entry{parts.first().trimmed(), parts.value(1).trimmed()};
}

void Popup_Loading::Init(bool isWordPopup) {
    m_openedAt = GameClock::now();
    m_hasFinishedLoading = m_isHintShown = m_isFading = false;
    m_entry.reset();

    const ContentsType course = MyAccount::CurrentContentsType();
    const auto card = isWordPopup ? HTTPDownloader::Instance().GetRandomCard(course) : nullptr;
    if (card) {
        m_cardIndex = card->cardIndex;
        m_entry = entryOf(*card, UtilApp::IsVocaBasicAnswering(course));
    }
    emit changed();

    // Ends the earlier run first, or it could close the popup under the new word.
    m_stay.stop();
    m_stay = stay(card ? wordDuration() - FadeDelay - FadeLength : 0);
}

void Popup_Loading::OnClickClose() {
    if (m_hasFinishedLoading)
        close();
}

double Popup_Loading::fadeLength() {
    return FadeLength;
}

Routine Popup_Loading::stay(double forcedTime) {
    co_await Engine::moments().prescribedWait("loading_word", forcedTime);
    // Passes straight on if the load finished during the word's time; a slower load holds the
    // popup open.
    co_await until([this] { return m_hasFinishedLoading; });
    co_await Engine::moments().prescribedWait("loading_fade_delay", FadeDelay);
    m_isFading = true;
    emit changed();
    co_await Engine::moments().prescribedWait("loading_fade", FadeLength);
    close();
}

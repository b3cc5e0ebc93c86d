/*
 * Runs the card, the answer row and the meaning line through a lesson step. Reset() stops what the
 * last step left running, Init() restores the neutral view, and one of the Create methods may then
 * build the row. Signals from the answer sheet fill and empty the blanks. Grading and sound run as
 * coroutines held in members, so that a later Reset() can stop them; the step learns of their end
 * through IsCompletedPlayDirection and soundFinished().
 */
#include "lesson/questions/card/UIQuestion.h"

#include "core/AppConfig.h"
#include "core/StringExtension.h"
#include "lesson/helpers/SpeechColors.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "operations/Log.h"
#include "tables/ContentsTable.h"
#include "ui/sound/SoundManager.h"

namespace {

// Given both to the player and to the subtitle, so that the two start together.
constexpr double SoundDelay = 0.2;
/// After this long without its sound, the lesson goes on in silence.
constexpr double SoundPatience = 3;
constexpr double PraiseInterval = 0.1;
constexpr double VerdictTime = 1;

} // namespace

UIQuestion::UIQuestion(QObject* parent)
    : UIQuestionBase(parent),
      CardUI(new CardUIControl(this)),
      m_pronunciation(new UIPronunciation(this)),
      m_line(new InterpretationLine(this)) {}

void UIQuestion::Init(LearningBase* learning) {
    // Read before the base class initialises itself, since showCard() below must depend on the
    // state at entry.
    const bool isFirstOpening = !IsInitialized;
    UIQuestionBase::Init(learning);
    IsCompletedPlayDirection = false;
    CardUI->SetSoundEvent({this, &UIQuestion::OnClickPlaySound});
    showWords(true);
    setSpeakingSentence({});
    showInterpretationButton(false);
    showSpeakerAnimation(false);
    m_line->setVerdict(InterpretationLine::Verdict::None);
    m_line->setColor(Qt::transparent);

    const QuestionSubject question = subject();
    if (!question.card)
        return;
    if (isFirstOpening)
        showCard();
    CardUI->Bookmark()->SetActive(false);
    CardUI->ActiveSpeaker(true);
    // An image card has its picture to show, so the word on its face is hidden.
    EnableSentence(ContentsTable::GetCardType(question.card->contentsType) != CardType::Image);
    IsObtain = question.isObtained;
}

void UIQuestion::showCard() {
    const QuestionSubject question = subject();
    const Card& card = *question.card;
    CardUI->Init(question.cardInfo, question.card, true, false);
    m_pronunciation->Reset(true);
    m_pronunciation->SetActive(false);

    const bool isSpeaking = servesStep(StudyStepType::Speaking);
    if (Learning->AnsweringType == AnsweringType::VOCA) {
        SetInterpretation(isSpeaking ? QString() : card.vocaInterpret, false);
        // Where the learner must find the word itself, the card's face shows the meaning instead,
        // or the word would give the answer away.
        const bool asksForWord = servesStep(StudyStepType::Voca) && servesInput(InputType::MultipleChoice) &&
                                 Learning->LearningType == LearningType::Native;
        if (isSpeaking || asksForWord)
            CardUI->setVocabulary(card.vocaInterpret);
        return;
    }

    if (IsUnscrambleType())
        CreateSentenceWord(Learning->AnswerLevel);
    if (isSpeaking || servesStep(StudyStepType::Sentence))
        SetInterpretation(card.sentenceInterpret, true);
}

void UIQuestion::Reset(bool isResetInit) {
    // A grading left running would set IsCompletedPlayDirection in the middle of the next step,
    // and a load left running would play the old step's sound.
    m_grading.stop();
    m_loading.stop();
    // A sound that is still playing belongs to the step before, and its end is no news for the next.
    if (CardUI->sounds().onFinished.owner() == this)
        CardUI->sounds().onFinished = {};
    // With the callback gone, OnCompleteSound() no longer clears the subtitle, and the words stay
    // hidden as long as there is one.
    endSubtitle();
    hideHintTooltips();
    UIQuestionBase::Reset(isResetInit);
}

bool UIQuestion::IsUnscrambleType() const {
    return servesStep(StudyStepType::Sentence) || servesStep(StudyStepType::Listening);
}

void UIQuestion::CreateSentenceWord(AnswerLevel answerLevel) {
    buildWords(LearningExtensions::CreateCorrectUserAnswer(*subject().card, answerLevel, false));
}

void UIQuestion::CreateSentenceWordPerLetter() {
    const auto card = subject().card;
    SetInterpretation(card->sentenceInterpret, true);
    const QStringList words = card->sentence.split(u' ');
    if (words.size() > 2)
        buildWords(words);
    else
        buildLetters(card->sentence);
}

void UIQuestion::CreateVocaWord() {
    const auto card = subject().card;
    SetInterpretation(card->vocaInterpret, false);
    const QString vocabulary = card->vocabulary.simplified();
    const QStringList words = vocabulary.split(u' ');
    // The same test as in SpellingPuzzle::make(), on text simplified in the same way, so that
    // blanks and puzzle pieces line up. A phrase of three words gets three blanks, but one for
    // each letter in the Korean edition.
    if (words.size() > 2 && !AppConfig::isKoreanEdition())
        buildWords(words);
    else
        buildLetters(vocabulary);
}

void UIQuestion::showPronunciation() {
    m_pronunciation->Reset(true);
    if (m_pronunciation->Enable())
        m_pronunciation->Init(Learning);
    else
        m_pronunciation->SetActive(false);
}

// In Normal difficulty a placed piece uses up the blank's hint, except when letters are spelled,
// where the hint returns once the letter is taken out. Jamo do not map to blanks by slot number,
// so they take a path of their own.
void UIQuestion::onPiecePlaced(int slot) {
    const bool isHard = subject().difficulty == AnsweringDifficulty::Normal;
    if (sheet()->kind() == AnswerSheet::Kind::KoreanLetters) {
        showSyllables(isHard);
    } else if (QuestionWordControl* word = QuestionWordControlList.value(slot)) {
        word->SetText(sheet()->at(slot), isHard && !servesInput(InputType::Spelling),
                      sheet()->kind() == AnswerSheet::Kind::Chunks);
        word->PlayTween(true);
    }
}

void UIQuestion::onPieceTaken(int slot) {
    if (sheet()->kind() == AnswerSheet::Kind::KoreanLetters) {
        showSyllables(false);
    } else if (QuestionWordControl* word = QuestionWordControlList.value(slot)) {
        word->SetText({}, false);
        word->PlayTween(false);
    }
}

// One jamo more or less can change a syllable or move a letter into the next one, so the learner's
// whole part of the row is written anew. If the jamo compose two syllables and three blanks are
// open, the first two blanks take them and the third is emptied with its hint kept.
void UIQuestion::showSyllables(bool isDeleteHint) {
    QStringList syllables = LearningExtensions::characters(sheet()->placedSyllables());
    for (QuestionWordControl* word : std::as_const(QuestionWordControlList)) {
        // placedSyllables() leaves out what was given, so a given blank must not use up a
        // syllable.
        if (word->answer().IsHint)
            continue;
        if (syllables.isEmpty())
            word->SetText({}, false);
        else
            word->SetText({.Answer = syllables.takeFirst()}, isDeleteHint, false);
    }
}

bool UIQuestion::showWordHint(int index) {
    const QStringList hints = subject().card->sentenceHints.hints;
    // Hints are matched to words by position, so a different count means that they cannot be
    // assigned. It also keeps `index` within the hints as long as it is valid for the row.
    if (!IsUnscrambleType() || hints.size() != QuestionWordControlList.size())
        return false;
    set(m_hintText, hints[index]);
    set(m_hintIndex, index);
    return true;
}

void UIQuestion::CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) {
    m_isSubmitted = true;
    m_grading = PlayCheckDirection(correctAnswer, incorrectIndex);
}

void UIQuestion::CheckCorrectInterpretation(const QString& correctAnswer) {
    m_isSubmitted = true;
    m_grading = PlayCheckInterpretationDirection(correctAnswer);
}

Routine UIQuestion::PlayCheckDirection(Pieces correctAnswer, Positions incorrectIndex) {
    const bool isRight = Learning->IsCorrect();
    // The loop runs over a copy because it pauses at co_await, and a change to the member list in
    // the meantime would invalidate its iterators.
    for (QuestionWordControl* word : QList(QuestionWordControlList)) {
        grade(*word, isRight, correctAnswer, incorrectIndex);
        // Words that the learner placed light up one after another: five of them take 0.5 seconds,
        // before the final second below.
        if (isRight && IsUnscrambleType() && !word->answer().IsHint) {
            word->praise();
            co_await seconds(PraiseInterval);
        }
    }
    // A right answer gets one kind of applause: a stamp for spelling, praise for the whole
    // otherwise. A sentence row has had its praise word by word above.
    if (isRight) {
        if (servesInput(InputType::Spelling))
            emit stamped();
        else if (!IsUnscrambleType())
            emit praised();
        owner().onAnsweredRight();
    }
    co_await seconds(VerdictTime);
    IsCompletedPlayDirection = true;
}

// A right choice takes 0.5 + 0.5 = 1 second. A wrong one takes 1 + 0.5 seconds when there is a
// correct text to show, and 0.5 seconds without.
Routine UIQuestion::PlayCheckInterpretationDirection(QString correctAnswer) {
    using enum InterpretationLine::Verdict;
    if (Learning->IsCorrect()) {
        m_line->setVerdict(Right);
        co_await seconds(VerdictTime / 2);
    } else {
        m_line->setVerdict(Wrong);
        SoundManager::Instance().PlaySFX(QuestionWordControl::CheckSound);
        if (!correctAnswer.isEmpty()) {
            co_await seconds(VerdictTime);
            // Cleared before the text changes, or the correct meaning would appear marked as
            // wrong.
            m_line->setVerdict(None);
            SetInterpretation(correctAnswer, false);
        }
    }
    co_await seconds(VerdictTime / 2);
    IsCompletedPlayDirection = true;
}

void UIQuestion::OnClickPlaySound() {
    Packet::Log::CountLogNtf(QStringLiteral("voicePlay"), 1);
    PlaySound();
}

void UIQuestion::PlaySound() {
    // Further taps while a sound is loading are dropped, so one load leads to one playback.
    if (Learning && !owner().playSoundElsewhere() && !m_loading.isRunning())
        m_loading = loadAndPlay();
}

// Fetches the sound if needed, waits for it up to SoundPatience, and plays it. Without a clip it
// reports soundFinished() at once, so that a step waiting for the end of the sound is not held up.
Routine UIQuestion::loadAndPlay() {
    CardPlayerSoundController& sounds = CardUI->sounds();
    if (const BasicCardInfoPtr cardInfo = subject().cardInfo;
        cardInfo && !sounds.IsDownloaded() && !sounds.IsDownloading())
        sounds.Init(cardInfo);
    co_await until([&sounds] { return sounds.IsDownloaded(); }, SoundPatience);
    // The lesson may have gone during the wait, and the lines below read from it.
    if (!Learning)
        co_return;

    const bool isWord = servesStep(StudyStepType::Voca) || Learning->AnsweringType == AnsweringType::VOCA;
    const AudioClipPtr clip = isWord ? sounds.VocaClip() : sounds.SentenceClip();
    if (!clip) {
        co_await nextFrame(); // The step that asked may still be starting.
        emit soundFinished();
        co_return;
    }

    // The sentence is shown while it is read, but not in a listening step, where the learner has
    // to build it from what is heard.
    if (!isWord && !servesStep(StudyStepType::Listening)) {
        set(m_subtitle, StringExtension::RemoveSlash(subject().card->sentence));
        owner().setReadingAloud(true);
        emit subtitleStarted(SoundDelay, clip->length());
    }
    // Set before playback starts, so that its end cannot be missed. The owner given here is what
    // Reset() checks before it removes the callback.
    sounds.onFinished = {this, &UIQuestion::OnCompleteSound};
    sounds.Play(isWord, !isWord, false, SoundDelay, true, true);
}

void UIQuestion::OnCompleteSound() {
    endSubtitle();
    emit soundFinished();
}

QString UIQuestion::readColor() {
    return LearningExtensions::ReadingColor();
}

QString UIQuestion::unreadColor() {
    return LearningExtensions::UnreadColor();
}

void UIQuestion::endSubtitle() {
    // Both Reset() and OnCompleteSound() come here, so a second call must not report the end of
    // reading again.
    if (m_subtitle.isEmpty())
        return;
    set(m_subtitle, QString());
    owner().setReadingAloud(false);
}

void UIQuestion::PlayTurnOverCard() {
    if (!IsObtain)
        emit turnedOver();
}

void UIQuestion::OnCompletedTurnOver() {
    const auto card = subject().card;
    // A card already owned has not been turned, and other card types have no picture to load.
    if (IsObtain || ContentsTable::GetCardType(card->contentsType) != CardType::Image)
        return;
    // The card may hold another kind of image, for which the cast gives null and nothing is
    // loaded.
    if (auto* picture = qobject_cast<DownloadCardRawImage*>(CardUI->image()))
        picture->Init(card->contentsType, card->cardIndex, false, true, false);
}

void UIQuestion::OnClickContinue() {
    Learning->Complete(true, 0);
}

#include "lesson/questions/steps/Voca.h"

#include "core/AppConfig.h"
#include "core/Hangul.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/answer/SpellingPuzzle.h"
#include "lesson/questions/card/UIQuestion.h"
#include "lesson/questions/inputs/UISpelling.h"
#include "model/TutorialController.h"
#include "protocol/Enum.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"

namespace {

/// A vowel or a double final on its own, which no later letter can make a syllable of.
bool isStrayLetter(QChar character) {
    const bool isDoubleFinal = Hangul::c_Last.indexOf(character) > 0 && !Hangul::c_First.contains(character);
    return isDoubleFinal || Hangul::c_Mid.contains(character);
}

} // namespace

void Voca::Init() {
    LearningType = Data.learningType;
    AnsweringType = ::AnsweringType::VOCA;
    openCard();
    if (isSpelling())
        startSpelling();
    else
        startMultipleChoice();
    StartLearning();
    IsStart = !isSpelling();
    if (!isSpelling())
        checkIfNothingToAsk();
}

// A card without the word, reading or meaning that the step asks for gives it nothing to fill: it goes on to its
// check with the empty sheet rather than wait for an answer that cannot be given.
void Voca::checkIfNothingToAsk() {
    if (m_sheet.size() == 0)
        Complete(true, 0);
}

void Voca::startMultipleChoice() {
    const auto card = subject().card;
    const bool asksMeaning = LearningType == ::LearningType::Meaning;
    const QString asked = asksMeaning ? card->vocaInterpret : card->vocabulary;
    m_sheet.open(AnswerSheet::Kind::Chunks, asked.isEmpty() ? QStringList{} : QStringList{asked});
    showOptions();
    input().Init(this);
    lessonCard()->EnableSentence(true);
    lessonCard()->showWords(false);
    lessonCard()->SetInterpretation({}, false);
}

// A card without a reading of its own has its word spelled instead.
bool Voca::IsPronunciation() const {
    return AppConfig::Instance().AppType == LanguageType::Japanese && Data.isPronunciation &&
           lessonCard()->pronunciation()->Enable();
}

void Voca::startSpelling() {
    AnswerLevel = Data.spellingLevel;
    m_sheet.open(AnswerSheet::Kind::Letters, {});
    qobject_cast<UISpelling*>(&input())->HideSpelling();
    lessonCard()->showPronunciation();
    if (IsPronunciation())
        lessonCard()->EnableSentence(true);
    playSoundThen([this] { OnFinishedPlayAudio(); });
}

void Voca::OnFinishedPlayAudio() {
    IsStart = true;
    const auto card = subject().card;
    UIQuestionBase* row = lessonCard()->pronunciation();
    if (!IsPronunciation()) {
        row = lessonCard();
        lessonCard()->EnableSentence(false);
        lessonCard()->CreateVocaWord();
    }
    lessonCard()->CardUI->ActiveSpeaker(false);

    const auto puzzle =
        SpellingPuzzle::make(*card, IsPronunciation() ? card->vocaPronunciation : card->vocabulary, AnswerLevel);
    if (puzzle.kind == AnswerSheet::Kind::Chunks)
        AnsweringType = ::AnsweringType::Sentence;
    m_sheet.open(puzzle.kind, puzzle.pieces);
    for (int slot = 0; slot < m_sheet.size(); ++slot) {
        if (!puzzle.openSlots.contains(slot))
            m_sheet.give(slot);
    }
    for (QuestionWordControl* word : std::as_const(row->QuestionWordControlList)) {
        if (!puzzle.openBlanks.contains(word->Index))
            word->give();
    }
    row->SetBlankExcludeHint();
    row->follow(&m_sheet);

    showOptions();
    input().Init(this);
    qobject_cast<UISpelling*>(&input())->SetExample(puzzle.tiles, *row);
    checkIfNothingToAsk();
}

void Voca::showOptions() {
    // A hint has nothing to show where there is nothing to fill.
    questionOwner().showOptions(m_sheet.size() > 0, isSpelling(), isSpelling());
}

bool Voca::InsertUserAnswer(const AnswerInfo& answer) {
    if (!isSpelling()) {
        lessonCard()->SetInterpretation(answer.Answer, false);
        return AnswerStep::InsertUserAnswer(answer);
    }

    m_IsShowHint = false;
    const bool isRight = AnswerStep::InsertUserAnswer(answer);
    if (m_sheet.kind() != AnswerSheet::Kind::KoreanLetters || m_sheet.isFull())
        return isRight;
    if (endsOnClosedSyllable()) {
        Complete(true, 0);
        return false;
    }
    if (std::ranges::any_of(m_sheet.placedSyllables(), isStrayLetter))
        rejectStrayLetter();
    return isRight;
}

// The last blank has a syllable with a final in it, so the letters that are left have nowhere to go.
bool Voca::endsOnClosedSyllable() const {
    const QuestionWordControl& last = *UIQuestion->QuestionWordControlList.last();
    return last.look() == QuestionWordControl::Look::Placed && Hangul::Disassemble(last.text()).size() == 3;
}

Routine Voca::rejectStrayLetter() {
    co_await nextFrame();
    Undo();
}

void Voca::RemoveUserAnswer(const AnswerInfo& answer, int removeIndex) {
    if (!isSpelling())
        return;
    AnswerStep::RemoveUserAnswer(answer, removeIndex);
    m_IsShowHint = false;
}

void Voca::onChecked(bool isShowCorrect) {
    auto& analytics = AnalyticsManager::Instance();
    setCheckParameters(isShowCorrect);
    analytics.SetLogEventParameter("Submission", UserAnswer().join(u','));
    analytics.SetLogEventParameter("Is Show Hint", m_IsShowHint);
    if (isTutorial())
        analytics.LogFirstTimeExperience(isSpelling() ? FirstTimeLog::VocaSpelling : FirstTimeLog::VocaMultipleChoice);
    else
        analytics.LogLearning("Voca " + enumName(InputType));
}

void Voca::Guide() {
    LessonGuides::get().showStepGuide(isSpelling() ? "Guide_Spelling" : "Guide_VocaMultipleChoice");
}

void Voca::SetTitle() {
    questionOwner().setTitle(
        StringTable::GetString(isSpelling() ? "learning_title_voca_spelling" : "learning_title_voca_mean"));
}

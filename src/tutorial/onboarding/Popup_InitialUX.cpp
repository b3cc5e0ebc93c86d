/*
 * Fills one reusable popup for each step of the first run and passes the learner's answers back.
 * Init takes a Screen, records the graph's state, hides the old panels and stores the type;
 * showScreen then sets avatars, bubbles, buttons, tags and the panel. Survey questions become
 * Screens and go the same way. A press counts only while the graph is still in the recorded state.
 * It then goes to the survey, to the current panel, or as an event to the tutorial or the
 * recommendation guide. Two routines run alongside, one blocking input and one typing the bubble's
 * text.
 */
#include "tutorial/onboarding/Popup_InitialUX.h"

#include "engine/GameClock.h"
#include "games/quizquiz/QuizQuizInfo.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/onboarding/OnboardingGraph.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/sound/SoundManager.h"

namespace {

using Type = Popup_InitialUX::PopupType;

constexpr double InputPause = 1;
constexpr double ChestInputPause = 4.5;
constexpr double TypingPerLetter = 0.07;
// Texts of 15 letters or more all take this long, since 15 * 0.07 is already 1.05 seconds.
constexpr double MaxTypingTime = 1;
constexpr int ButtonCount = 5;
constexpr int TagCount = 8;
constexpr auto WelcomeMessage = "ux_renewal_step_welcome01_bubble";

TutorialSurveyManager& survey() {
    return TutorialSurveyManager::Instance();
}

bool isLowerLayout(Type type) {
    // This relies on the order of PopupType: every value declared from CourseType to
    // SelectSlotAnimCourse counts as lower, so a new type placed between them does too.
    return type >= Type::CourseType && type <= Type::SelectSlotAnimCourse;
}

QStringList firstOf(const QStringList& texts, int count) {
    return texts.mid(0, count);
}

} // namespace

Popup_InitialUX::Popup_InitialUX() = default;

void Popup_InitialUX::OnDestroy() {
    // The typing routine writes m_typedText and emits a signal, so it must not run on once the
    // popup is being destroyed.
    m_typing.stop();
    m_inputBlock.stop();
}

Routine Popup_InitialUX::blockInput(double seconds) {
    // The block lives as long as this coroutine's frame, so it must be a named local that spans
    // the wait.
    const InputBlock block;
    // The parameter hides the function of the same name, hence the leading colons.
    co_await ::seconds(seconds);
}

void Popup_InitialUX::hidePanels() {
    // Every panel is reset here, whichever was open, because showScreen opens the new one without
    // closing others. No signal is emitted; the setters that showScreen calls do that.
    m_selectCourse.setShown(false);
    m_interest.setShown(false);
    m_quiz.setShown(false);
    m_typeSelect.setShown(false);
    m_typeSelected.setShown(false);
    m_categories.setShown(false);
    m_selectCourse.slotAnim()->setShown(false);
    m_createAvatar.setShown(false);
    m_reward.setShown(false);
    m_isCourseIntroShown = false;
    m_courseTypePanel = -1;
    m_introPanel = Intro::Nothing;
}

void Popup_InitialUX::Init(const Screen& given) {
    // A copy, because a course question changes several fields below before the screen is shown.
    Screen screen = given;
    // The click handlers compare the graph's state with this one. It is taken anew for each
    // screen, so every survey question renews it too.
    m_filledIn = OnboardingGraph::activeState();
    m_Version = OnboardingGraph::version();
    m_inputBlock = blockInput(screen.showChest ? ChestInputPause : InputPause);
    hidePanels();
    m_isChestShown = screen.showChest;
    // This must follow hidePanels, which sets the intro back to Nothing. showScreen has no case
    // for ChunkIntro.
    if (screen.type == Type::ChunkIntro)
        m_introPanel = Intro::Chunk;

    // A survey question about the course replaces the usual survey look: the course intro is
    // shown, the words move to a portrait bubble, and both avatars go.
    if (screen.isSelectCourseType) {
        m_isCourseIntroShown = true;
        const int challenge = survey().CurrentQuestion ? survey().CurrentQuestion->challengeButtonIndex : -1;
        if (!survey().HasChallenge() && challenge >= 0 && challenge < screen.examples.size())
            screen.examples.removeAt(challenge);
        screen.bgType = BackgroundType::None;
        screen.portrait = true;
        screen.npc = false;
        screen.pc = false;
    }
    m_StepIndex = screen.step;
    // The type must be stored before showScreen runs: the bubble, button and tag setters ask
    // isSurvey() whether a text is ready to show or a key for the string table.
    m_Type = screen.type;
    m_BGType = screen.bgType;
    stopTyping();
    showScreen(screen);
}

void Popup_InitialUX::showScreen(const Screen& screen) {
    SetBackground(screen.bgType);
    SetStep(screen.step);
    SetAvatars(screen.npc, screen.pc, isLowerLayout(screen.type));
    SetPCBubble(!screen.pcMessage.isEmpty(), screen.pcMessage);

    QVariant argument;
    // Being convertible is not enough: the value must hold exactly a ContentsType, so that another
    // type which merely converts is not taken for a course. Anything but a course or a string
    // leaves the argument invalid, and "{0}" then stays in the text.
    if (screen.argData.canConvert<ContentsType>() && screen.argData.userType() == qMetaTypeId<ContentsType>())
        argument = UtilContents::GetContentsName(screen.argData.value<ContentsType>());
    else if (screen.argData.typeId() == QMetaType::QString)
        argument = screen.argData;
    if (!screen.npcMessage.isEmpty())
        SetNPCBubble(true, screen.npcMessage, argument, screen.portrait, screen.isRight, screen.textOff);
    else
        SetNPCBubble(false, {}, {}, false, false, false);

    // With tags on, the examples belong to them and the buttons get an empty list. The button
    // group may still be shown, which a tag question needs for its previous button.
    SetButtons(screen.isShowButtonsUI, screen.isShowTagsUI ? QStringList() : screen.examples, screen.previous,
               screen.next);
    SetTags(screen.isShowTagsUI, screen.examples);

    switch (screen.type) {
    case Type::CreateAvatar: m_createAvatar.Init(); break;
    case Type::Reward: m_reward.Init(screen.rewardItemIndex, m_newAvatar); break;
    case Type::SelectCourse: m_selectCourse.Init(nullptr, survey().GetRecommendContents()); break;
    case Type::Interest: m_interest.Init(); break;
    case Type::CourseIntro: m_isCourseIntroShown = true; break;
    case Type::QuizKing: m_quiz.Init(); break;
    case Type::SelectRandomCourse: m_selectCourse.Init(); break;
    case Type::CourseType:
    case Type::CourseType_Sentence:
    case Type::CourseType_Voca:
    // The four course types are declared in a row, so the difference is the panel's number:
    // CourseType gives 0 and CourseType_Voca gives 2. Hidden is -1.
    case Type::CourseType_Challenge: m_courseTypePanel = int(screen.type) - int(Type::CourseType); break;
    case Type::SpeechIntro: m_introPanel = Intro::Speech; break;
    case Type::SelectedCourseType: m_typeSelected.Init(); break;
    case Type::ChallengeIntro: m_introPanel = Intro::Challenge; break;
    case Type::GraphIntro: m_introPanel = Intro::Graph; break;
    case Type::SelectCourseType:
        m_typeSelect.Init();
        // This comes after SetButtons and overrides what the screen asked for. The buttons stay
        // away until showNext or showNextAndButtons brings them back.
        showNextAndButtons(false);
        break;
    case Type::CategoriesSelect:
        m_categories.Init();
        showNextAndButtons(false);
        break;
    case Type::SelectSlotAnimCourse:
        m_selectCourse.slotAnim()->Init();
        showNextAndButtons(false);
        break;
    default: break;
    }
    // The switch sets plain fields such as m_introPanel and m_courseTypePanel after the setters
    // have emitted, so the view needs one more signal.
    emit changed();
}

Popup_InitialUX::Screen Popup_InitialUX::surveyScreen(const SurveyQuestion& question) const {
    return {
        .type = Type::Survey,
        .bgType = BackgroundType::Lab,
        .step = m_StepIndex,
        .npc = true,
        .npcMessage = question.question,
        .pc = true,
        .examples = question.examples,
        .isShowButtonsUI = true,
        .isShowTagsUI = question.isTag,
        .previous = question.stepIndex != 0,
        .isSelectCourseType = question.isSelectCourse,
    };
}

bool Popup_InitialUX::InitSurvey(PopupType /*type*/, BackgroundType /*bgType*/, int step) {
    survey().Init();
    // A question kept from a survey of before is not this one's.
    const auto& question = survey().CurrentQuestion;
    if (!survey().isInitialized() || !question)
        return false;
    // surveyScreen copies m_StepIndex into the screen, so the step is set first. Later questions
    // keep it, and the step bar stays where it is during the survey.
    m_StepIndex = step;
    Init(surveyScreen(*question));
    return true;
}

void Popup_InitialUX::NextQuestion(int selectedIndex) {
    // No further question means that the survey is over, and a running tutorial moves on.
    // Otherwise Init shows the next one and blocks input for a second again.
    if (const auto question = survey().Next(selectedIndex))
        Init(surveyScreen(*question));
    else if (OnboardingGraph::tutorialRuns())
        OnboardingGraph::toTutorial("NEXT");
}

void Popup_InitialUX::PreviousQuestion() {
    if (const auto question = survey().Previous())
        Init(surveyScreen(*question));
}

void Popup_InitialUX::SetBackground(BackgroundType type) {
    m_BGType = type;
    emit changed();
}

void Popup_InitialUX::SetStep(int stepValue) {
    m_StepIndex = stepValue;
    emit changed();
}

void Popup_InitialUX::SetAvatars(bool npc, bool pc, bool isLower) {
    m_isLower = isLower;
    m_isNpcShown = npc;
    m_isPcShown = pc;
    // The avatar is created on the first screen that shows it and reused by later ones, so parts
    // chosen in between stay on it. Without a member it starts with no parts.
    if (pc && !m_newAvatar) {
        const MemberItemPtr member = MyAccount::Member();
        m_newAvatar = NewAvatarController::CreateAvatar(member ? *member->equipItems : QList<int>{}, this);
        m_newAvatar->SetScaleDirection(150, true);
    }
    emit changed();
}

void Popup_InitialUX::SetNPCBubble(bool active, const QString& message, const QVariant& argData, bool isPortrait,
                                   bool isRightPosition, bool textOff) {
    m_bubble = Bubble::Hidden;
    m_pcText.clear();
    m_Message = message;
    m_ArgData = argData;
    emit changed();
    if (!active)
        return;
    // Survey questions arrive as finished text, while other screens pass a key. m_Message keeps
    // the value as given, and m_Text what is to be shown.
    m_Text = isSurvey() ? message : StringTable::GetString(message);
    if (isPortrait) {
        stopTyping();
        m_bubble = isRightPosition ? Bubble::PortraitRight : Bubble::PortraitLeft;
        emit changed();
        m_typing = typeText(m_Text, false);
    } else if (!textOff) {
        // With textOff and no portrait, the text is prepared but the bubble stays hidden until
        // ShowText is called separately.
        ShowText();
    }
}

void Popup_InitialUX::ShowText() {
    m_bubble = Bubble::Npc;
    stopTyping();
    m_typedText.clear();
    emit changed();
    if (m_Message.isEmpty())
        return;
    // The argument is put in here and not in SetNPCBubble, so portrait bubbles, which skip this
    // method, show their text without it.
    if (m_ArgData.isValid() && m_Text.contains("{0}"))
        m_Text = m_Text.replace("{0}", m_ArgData.toString());
    // The comparison uses the key, not the translated text, so it holds in any language.
    m_typing = typeText(m_Text, m_Message == WelcomeMessage);
}

void Popup_InitialUX::stopTyping() {
    m_typing.stop();
}

Routine Popup_InitialUX::typeText(QString text, bool reportsWelcome) {
    SoundManager::Instance().PlaySFX("se_typewriter_short_01");
    const double start = GameClock::now();
    // However the typing ends, the welcome's reading time is reported.
    const auto report = qScopeGuard([start, reportsWelcome] {
        if (reportsWelcome)
            AnalyticsManager::Instance().SetUserProperty("ForcedStopNiloVoice_01",
                                                         QString::number(GameClock::now() - start, 'f', 2));
    });
    // Ten letters take 0.7 seconds; after 0.35 the share is 0.5 and five letters are visible.
    const double duration = std::min(TypingPerLetter * double(text.size()), MaxTypingTime);
    for (double share = 0; share < 1;) {
        co_await nextFrame();
        // An empty text has no duration; its share becomes 1 at once and the loop ends after one
        // frame.
        share = duration > 0 ? std::min((GameClock::now() - start) / duration, 1.0) : 1.0;
        m_typedText = text.left(qsizetype(share * double(text.size())));
        emit typed();
    }
}

void Popup_InitialUX::SetPCBubble(bool active, const QString& message) {
    m_bubble = Bubble::Hidden;
    m_pcText = active ? message : QString();
    emit changed();
}

void Popup_InitialUX::SetButtons(bool active, const QStringList& examples, bool previous, bool next) {
    m_isButtonGroupShown = active;
    // An inactive group keeps its old texts and its previous and next flags; only its visibility
    // changes.
    if (active) {
        m_buttonTexts.clear();
        // Examples past the fifth are dropped. An empty one keeps its place, so the buttons after
        // it keep their numbers.
        for (const QString& example : firstOf(examples, ButtonCount))
            m_buttonTexts.append(example.isEmpty() || isSurvey() ? example : StringTable::GetString(example));
        m_isPreviousShown = previous;
        m_isNextShown = next;
    }
    emit changed();
}

void Popup_InitialUX::SetTags(bool active, const QStringList& examples) {
    m_isTagGroupShown = active;
    if (active) {
        m_tagTexts.clear();
        for (const QString& example : firstOf(examples, TagCount))
            m_tagTexts.append(example.isEmpty() || isSurvey() ? example : StringTable::GetString(example));
    }
    emit changed();
}

void Popup_InitialUX::showNext(bool shown) {
    m_isNextShown = shown;
    emit changed();
}

void Popup_InitialUX::showNextAndButtons(bool shown) {
    m_isNextShown = shown;
    m_isButtonGroupShown = shown;
    emit changed();
}

void Popup_InitialUX::setGuideCanvasShown(bool shown) {
    m_isGuideCanvasShown = shown;
    emit changed();
}

void Popup_InitialUX::sendButton(int index) {
    // Event names count from 0, unlike the buttons in the view: the third button sends "BUTTON_2".
    if (OnboardingGraph::tutorialRuns())
        OnboardingGraph::toTutorial("BUTTON_" + QString::number(index));
}

bool Popup_InitialUX::isCurrent() const {
    return OnboardingGraph::activeState() == m_filledIn;
}

void Popup_InitialUX::OnClickButton(int number) {
    // The view counts buttons from 1, so 1 to 5 become 0 to 4 and everything else is ignored.
    const int index = number - 1;
    if (index < 0 || index >= ButtonCount || !isCurrent())
        return;
    // The index is stored before any event goes out, so it is already there when the graph moves
    // on.
    OnboardingGraph::setClickedButtonIndex(index);
    if (isSurvey()) {
        NextQuestion(index);
        return;
    }
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // The first four buttons are logged with index 0 to 3. The fifth is not, but it still sends
    // its event below.
    if (m_Type == Type::LevelTest && index < 4) {
        analytics.SetLogEventParameter("buttonIndex", index);
        analytics.LogEvent("EngAbilityTest_Start", true, true, true, true);
    }
    // When both run, the tutorial gets the event; the recommendation guide hears the first two
    // buttons only when it runs alone.
    const bool onlyGuide = !OnboardingGraph::tutorialRuns() && OnboardingGraph::recommendGuideRuns();
    if (index == 0) {
        if (m_Type == Type::QuizKing) {
            analytics.SetLogEventParameter("selectionType", "Pass");
            analytics.LogEvent("Tutorial_QuizQuiz_selection", true, true, true, true);
            analytics.SetUserProperty("Tutorial_Zentor_Play", "FALSE");
        } else if (m_Type == Type::CreateAvatar) {
            // The finished choice is put on the learner's avatar here, because that avatar is not
            // created again for the next screen.
            const QList<int> parts = m_createAvatar.Complete();
            if (m_newAvatar)
                m_newAvatar->SetParts(false, parts);
        }
        if (onlyGuide)
            OnboardingGraph::toRecommendGuide("NEXT");
        else
            sendButton(0);
        return;
    }
    if (index == 1) {
        if (m_Type == Type::CreateAvatar) {
            // Sends no event, so the learner can press it repeatedly and still be on this step.
            m_createAvatar.OnClickRandom();
            return;
        }
        if (m_Type == Type::QuizKing) {
            analytics.SetLogEventParameter("selectionType", "Try");
            analytics.LogEvent("Tutorial_QuizQuiz_selection", true, true, true, true);
            analytics.SetUserProperty("Tutorial_Zentor_Play", "TRUE");
            // The practice sends BUTTON_1 itself after its delay; returning here keeps the event
            // from being sent twice.
            startPracticeQuiz("BUTTON_1");
            return;
        }
        if (onlyGuide)
            OnboardingGraph::toRecommendGuide("BACK");
        else
            sendButton(1);
        return;
    }
    sendButton(index);
}

void Popup_InitialUX::OnClickTags(int index) {
    if (!isCurrent())
        return;
    if (!isSurvey()) {
        // Outside the survey it does not matter which tag was tapped: each one simply moves the
        // tutorial on.
        if (OnboardingGraph::tutorialRuns())
            OnboardingGraph::toTutorial("NEXT");
        return;
    }
    if (survey().CurrentQuestion && survey().CurrentQuestion->isAge) {
        const QList<int>& ages = survey().CurrentQuestion->ages;
        // Tags count from 0. Where the question lists no age for a tag, the index stands for
        // decades: tag 3 gives 30.
        const int age = index >= 0 && index < ages.size() ? ages[index] : 10 * index;
        AnalyticsManager::Instance().SetUserProperty("UserAge", age);
        // The age is stored before NextQuestion, while CurrentQuestion is still the one being
        // answered.
        survey().SetAge(age);
    }
    NextQuestion(index);
}

void Popup_InitialUX::OnClickPrevious() {
    if (!isCurrent())
        return;
    if (isSurvey())
        PreviousQuestion();
    else if (OnboardingGraph::tutorialRuns())
        OnboardingGraph::toTutorial("BACK");
}

void Popup_InitialUX::OnClickNext() {
    if (!isCurrent())
        return;
    if (OnboardingGraph::tutorialRuns())
        OnboardingGraph::toTutorial("NEXT");
    else if (OnboardingGraph::recommendGuideRuns())
        OnboardingGraph::toRecommendGuide("NEXT"); // the course page that the recommendation opens
}

void Popup_InitialUX::startPracticeQuiz(const QString& event) {
    // The play type is a shared setting, so it is set before the quiz's scene is loaded.
    QuizQuizInfo::settings().s_Type = QuizQuizInfo::PlayType::Bootcamp;
    LoadLevelController::LoadLevelInQuizQuiz();
    // The popup goes with the scene; the survey's keeper outlives it.
    after(&TutorialSurveyManager::Instance(), 0.5, [event] {
        // Half a second has passed by now, so the tutorial is checked again. The event's name was
        // captured by copy, as the caller's string may be gone.
        if (OnboardingGraph::tutorialRuns())
            OnboardingGraph::toTutorial(event);
    });
}

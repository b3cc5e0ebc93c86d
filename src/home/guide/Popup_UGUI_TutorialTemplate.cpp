#include "home/guide/Popup_UGUI_TutorialTemplate.h"

#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "engine/SceneManager.h"
#include "home/BuildingManager.h"
#include "navigation/Popup_Loading.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace {

using Talk = Popup_UGUI_TutorialTemplate;
using Highlight = Talk::Highlight;

constexpr double TypingDelay = 0.1;
constexpr double TypingTime = 1;
constexpr int RoomMargin = -25;
constexpr int ChoiceButtonCount = 4;
constexpr QSizeF CanvasSize(1080, 1920);

/// The rows of the room highlights, from StudyRoom on.
constexpr std::array RoomRows{FeedName::Study,   FeedName::Library,     FeedName::Battle, FeedName::ManageFriend,
                              FeedName::Friends, FeedName::King,        FeedName::Exam,   FeedName::Quiz,
                              FeedName::Quest,   FeedName::NewChallenge};

struct Placement {
    Talk::Side box;
    Talk::Side robot;
    bool acceptsTapsAtOnce = false;
};

bool isFixedFrame(Highlight type) {
    return type >= Highlight::None && type <= Highlight::ChallengeMyResult;
}

bool isRoom(Highlight type) {
    return type >= Highlight::StudyRoom && type <= Highlight::NewChallengeRoom;
}

Placement placementOf(Highlight type) {
    using enum Talk::Highlight;
    using enum Talk::Side;
    switch (type) {
    case Second:
    case InviteFriends_2:
    case StudyResult:
    case SendCard_2:
    case Library_1:
    case Library_2:
    case Card_3:
    case Card_4:
    case Course_2:
    case Course_3:
    case BootCamp:
    case OffTop: return {Above, Above};
    case ChallengeStartButton:
    case ChallengeSpeakButton: return {Above, Above, true};
    case ClassRoomQuiz:
    case PronounceKingNext:
    case ChallengeMyTurn:
    case ChallengeMyResult: return {Below, Below, true};
    case ClassRoomBootcamp: return {Neither, Below, true};
    default: return isFixedFrame(type) || type == Off ? Placement{Below, Below} : Placement{Neither, Neither};
    }
}

/// The text with only that share of its letters; every tag stays, so that the markup is always whole.
QString typedPart(const QString& text, double share) {
    static const QRegularExpression piece("(<[^>]*>)|.", QRegularExpression::DotMatchesEverythingOption);
    QList<QRegularExpressionMatch> pieces;
    for (const QRegularExpressionMatch& match : piece.globalMatch(text))
        pieces.append(match);
    const auto isLetter = [](const QRegularExpressionMatch& match) { return !match.hasCaptured(1); };

    auto lettersLeft = static_cast<qsizetype>(share * double(std::ranges::count_if(pieces, isLetter)));
    QString typed;
    for (const QRegularExpressionMatch& match : pieces) {
        if (!isLetter(match) || lettersLeft-- > 0)
            typed += match.captured();
    }
    return typed;
}

/// Where a custom frame starts and ends along one axis.
std::pair<qreal, qreal> spanOf(qreal extent, qreal anchorMin, qreal anchorMax, qreal pivot, qreal position,
                               qreal size) {
    if (!qFuzzyIsNull(anchorMax - anchorMin))
        return {anchorMin * extent + position, anchorMax * extent - size};
    const qreal start = anchorMin * extent + position - pivot * size;
    return {start, start + size};
}

QRectF rectOf(const Talk::CustomFrame& frame, QSizeF screen) {
    const auto [left, right] = spanOf(screen.width(), frame.anchorsMin.x(), frame.anchorsMax.x(), frame.pivot.x(),
                                      frame.position.x(), frame.size.width());
    const auto [bottom, top] = spanOf(screen.height(), frame.anchorsMin.y(), frame.anchorsMax.y(), frame.pivot.y(),
                                      frame.position.y(), frame.size.height());
    return {left, screen.height() - top, right - left, top - bottom};
}

} // namespace

Popup_UGUI_TutorialTemplate* Popup_UGUI_TutorialTemplate::OpenFor(const QObject* owner, Speaker speaker) {
    auto* talk = PopupCreator::CreatePopup<Popup_UGUI_TutorialTemplate>();
    if (talk) {
        // A new speaker takes the talk whole: what the last one left for its taps, more lines of its own or a close,
        // would act on the new one's line.
        if (talk->openedBy != owner || talk->m_speaker != speaker) {
            talk->m_isSimpleTalkMode = false;
            talk->m_linesToCome.clear();
            talk->OnNext = {};
        }
        talk->openedBy = owner;
        talk->m_speaker = speaker;
    }
    return talk;
}

Popup_UGUI_TutorialTemplate* Popup_UGUI_TutorialTemplate::TalkOf(const QObject* guide) {
    Popup_UGUI_TutorialTemplate* talk = Instance();
    return talk && (!talk->openedBy || talk->openedBy == guide) ? talk : nullptr;
}

void Popup_UGUI_TutorialTemplate::CloseAsGuideEnds(const QObject* guide) {
    Popup_UGUI_TutorialTemplate* talk = Instance();
    if (talk && TalkOf(guide))
        talk->close();
    else if (talk && talk->m_speaker == Speaker::Guide)
        return;
    // One of home's own lines stays, and is tapped away as home's: touches that the ended guide took must be back.
    if (Engine::scenes().activeSceneName() == "Building")
        PopupBaseManager::Instance().setEventSystemEnabled(true);
}

void Popup_UGUI_TutorialTemplate::InitInstance() {
    // A line that waits for its tap stays in front of what opens after it, such as the list that a guide's step
    // asked the server for; else it would lie hidden under it. A line that waits for nothing stays where it is, and
    // a message box (a network retry, say), a toast, the spinner and the loading screen may pass over any line.
    connect(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, this, [this] {
        PopupBaseImpl* front = PopupBaseManager::FrontPopup();
        const bool waitsForTap = m_isNextShown || m_isConfirmShown;
        if (!waitsForTap || !isActive() || isClosing() || !front || front == this ||
            qobject_cast<Popup_UGUI_MessageBox*>(front) || qobject_cast<Popup_ToastMessage*>(front) ||
            qobject_cast<Popup_UGUI_Spinner*>(front) || qobject_cast<Popup_Loading*>(front))
            return;
        ToFront();
    });
}

void Popup_UGUI_TutorialTemplate::InitSimpleTalk(const QStringList& texts, bool isShowBackground, bool forceTop) {
    m_isSimpleTalkMode = true;
    m_linesToCome = texts.mid(1);
    m_ForceTop = forceTop;
    showFrame(isShowBackground ? 0 : NoFrame);
    m_isArmed = true;
    SetDescription(Highlight::None, texts.value(0), forceTop);
}

void Popup_UGUI_TutorialTemplate::SetHighlight(Highlight type, const QString& description) {
    highlightType = type;
    showFrame(isFixedFrame(type) ? static_cast<int>(type) : NoFrame);
    if (isRoom(type)) {
        type = BuildingManager::Exists() ? pointAtRoom(type) : Highlight::None;
        m_frame = static_cast<int>(type);
    }
    m_isArmed = m_frame != NoFrame;
    SetDescription(type, description, false);
}

Highlight Popup_UGUI_TutorialTemplate::pointAtRoom(Highlight room) {
    BuildingScrollRect& building = *BuildingManager::Instance().building();
    const char* row = RoomRows.at(size_t(room) - size_t(Highlight::StudyRoom));
    const BaseFeed* feed = building.findActive(row);
    if (const char* standIn = FeedName::standInFor(row); !feed && standIn)
        feed = building.findActive(standIn);
    if (!feed)
        feed = building.findActive(FeedName::Library);
    building.jumpTo(feed, RoomMargin);
    // A fixed frame here would mark whichever row happens to stand there: with no room to point at, the line is said
    // over the dimmed home, and a tap anywhere goes on.
    if (!feed)
        return Highlight::None;
    m_target = feed->objectName();
    return building.GetRoomFloor(feed) == 1 ? Highlight::Second : Highlight::Third;
}

void Popup_UGUI_TutorialTemplate::SetCustomHighlight(const CustomFrame& frame, const QString& description,
                                                     bool isBottomText) {
    showFrame(NoFrame);
    m_customType = static_cast<int>(frame.type);
    m_target = frame.target;
    m_customRect =
        frame.target.isEmpty() ? rectOf(frame, view() ? view()->size() : CanvasSize) : QRectF(QPointF(), frame.size);
    m_isHandShown = frame.showHand && frame.type != CustomHighlightType::R40Notch;
    m_handPosition = frame.handPos;
    SetDescription(isBottomText ? Highlight::Off : Highlight::OffTop, description, false);
}

void Popup_UGUI_TutorialTemplate::SetResearchButtons(const QStringList& texts, const QString& description) {
    m_choices = texts.mid(0, ChoiceButtonCount);
    if (texts.isEmpty()) {
        SetButton(ButtonType::Next);
        return;
    }
    m_isNextShown = false;
    m_isConfirmShown = false;
    showFrame(0);
    // Without a question of their own, the choices answer the line said last, which stays.
    if (!description.isEmpty() || m_text.isEmpty()) {
        SetDescription(Highlight::None, description, true);
        return;
    }
    emit changed();
}

void Popup_UGUI_TutorialTemplate::SetButton(ButtonType type) {
    m_isNextShown = type == ButtonType::Next;
    m_isConfirmShown = type == ButtonType::Confirm;
    emit changed();
}

void Popup_UGUI_TutorialTemplate::SetInfo(Info info) {
    m_isChunkInfoShown = info == Info::Chunk;
    emit changed();
}

void Popup_UGUI_TutorialTemplate::fitFrameTo(const QString& target, int margin) {
    m_target = target;
    m_targetMargin = margin;
    emit changed();
}

void Popup_UGUI_TutorialTemplate::clearBackground() {
    m_isDimmed = false;
    emit changed();
}

void Popup_UGUI_TutorialTemplate::showFrame(int frame) {
    m_frame = frame;
    m_customType = NoFrame;
    m_isHandShown = false;
    m_isArmed = false;
    m_isDimmed = true;
    m_target.clear();
    m_targetMargin = 0;
}

void Popup_UGUI_TutorialTemplate::SetDescription(Highlight type, const QString& text, bool forceTop) {
    const Placement placement = placementOf(forceTop ? Highlight::OffTop : type);
    m_typing.stop();
    m_box = placement.box;
    m_robot = placement.robot;
    m_EnableClick = placement.acceptsTapsAtOnce;
    m_text = text;
    m_typedText.clear();
    emit changed();
    emit typed();
    if (m_box != Side::Neither)
        m_typing = SetText();
}

Routine Popup_UGUI_TutorialTemplate::SetText() {
    SoundManager::Instance().PlaySFX("se_typewriter_short_01");
    co_await seconds(TypingDelay);
    const double start = GameClock::now();
    for (double share = 0; share < 1;) {
        co_await nextFrame();
        share = std::min((GameClock::now() - start) / TypingTime, 1.0);
        m_typedText = typedPart(m_text, share);
        emit typed();
    }
    m_EnableClick = true;
    emit changed();
}

void Popup_UGUI_TutorialTemplate::OnClickNext() {
    if (!m_choices.isEmpty() || !m_EnableClick)
        return;
    SoundManager::Instance().StopSFX();
    OnNext();
    if (!m_isSimpleTalkMode)
        return;
    if (m_linesToCome.isEmpty())
        OnClickClose();
    else
        SetDescription(Highlight::None, m_linesToCome.takeFirst(), m_ForceTop);
}

void Popup_UGUI_TutorialTemplate::OnClickButton(int index) {
    if (m_EnableClick)
        OnButton(index >= 0 && index < m_choices.size() ? index : -1);
}

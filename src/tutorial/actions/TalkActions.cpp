/*
 * Shows the guides' talk lines, waits for items or lesson steps, and lays guide elements over
 * named items. A talk step finishes as soon as its popup is set up, and the later tap comes back
 * through a callback that broadcasts to the guides; a wait for a target or lesson step also ends
 * in a broadcast. Placed elements and their masks collect in one shared list, which the delete
 * step empties. A second shared table remembers in which state of the main tutorial each element
 * was placed, so that re-entering a guide state does not stack copies. Touches at home are
 * switched off during a wait and on again when it is left.
 */
#include "tutorial/actions/TalkActions.h"

#include "core/Format.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "home/feeds/BaseFeed.h"
#include "home/guide/GuideMask.h"
#include "home/guide/GuideWidgets.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "lesson/engine/LearningBase.h"
#include "lesson/engine/LearningManager.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "profile/plan/Popup_DailyPlan.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideActions.h"
#include "ui/UICreator.h"
#include "ui/popup/PopupBaseManager.h"

#include <QQuickItem>

namespace {

using Talk = Popup_UGUI_TutorialTemplate;
using ActionSupport::inBuilding;

constexpr QPointF Centre{0.5, 0.5};

// Tells a parameter that is left out from one set to zero: an anchor given as (0, 0) stays there,
// and only a missing one takes the fallback.
QPointF pointOr(const GuideAction& action, const QString& name, QPointF otherwise) {
    return action.has(name) ? action.point(name) : otherwise;
}

// Each argument can be asked for by name or by number. An unknown type gives an empty string
// rather than being dropped, so the arguments after it keep their places.
QString argumentOf(const QString& type) {
    if (type == "CourseName" || type == "0")
        return UtilContents::GetContentsName(MyAccount::CurrentContentsType());
    if (type == "QuizCount" || type == "1")
        return QString::number(ContentsTable::GetQuizCardCount(MyAccount::CurrentContentsType()));
    if (type == "CurrentSevenDays" || type == "999") {
        // Without a plan popup to ask, the day counts as 1.
        const Popup_DailyPlan* plan = Popup_DailyPlan::Instance();
        return QString::number(plan ? plan->currentDay() : 1);
    }
    return {};
}

// An entry turns null by itself when its item is destroyed elsewhere, for example by the fade-out
// timer, so whoever walks the list has to test each one.
struct TutorialUIList : NonMonoSingletonBase<TutorialUIList> {
    QList<QPointer<QQuickItem>> items;
};

/// The state of the main tutorial in which a create step last placed its element.
struct PlacedIn : NonMonoSingletonBase<PlacedIn> {
    // From the key that the create step builds to the name of the main tutorial's state at that
    // time.
    QHash<QString, QString> states;
};

} // namespace

// Talk

QString TutorialHighlightTalkAction::line() const {
    const QString key = string("stringIndex");
    QString text = StringTable::GetString(key);
    // This line gets the course name even when its step lists no argument types.
    if (key == "tutorial_conversation_bootcamp_05")
        text = format(text, UtilContents::GetContentsName(MyAccount::CurrentContentsType()));
    const QStringList types = strings("StringArgsTypes");
    // The arguments follow the order of the types: "CourseName" then "QuizCount" gives the course
    // name first and the count second.
    if (!types.isEmpty()) {
        QVariantList args;
        for (const QString& type : types)
            args.append(argumentOf(type));
        text = format(text, args);
    }
    return text;
}

void TutorialHighlightTalkAction::enter() {
    // An earlier wait may have left touches off at home, and the talk needs a tap to go on.
    if (inBuilding())
        ActionSupport::setInput(true);
    Talk* talk = ActionSupport::openTalk(runner());
    const QString text = line();
    if (boolean("CustomHighlight")) {
        Talk::CustomFrame frame;
        frame.type = enumeration("CustomHighlightType", Talk::CustomHighlightType::R40);
        frame.target = string("Target");
        frame.anchorsMin = pointOr(*this, "AnchorsMin", Centre);
        frame.anchorsMax = pointOr(*this, "AnchorsMax", Centre);
        frame.pivot = pointOr(*this, "Pivot", Centre);
        frame.position = point("Position");
        const QPointF size = point("Size");
        frame.size = {size.x(), size.y()};
        frame.showHand = boolean("isShowHand");
        frame.handPos = point("HandPosition");
        // A name that finds no item now is passed on as empty, just as if the step had named no
        // target.
        if (!frame.target.isEmpty() && !findItem(frame.target))
            frame.target.clear();
        talk->SetCustomHighlight(frame, text, boolean("isBottomText", true));
    } else {
        talk->SetHighlight(enumeration("highlightType", Talk::Highlight::None), text);
    }
    talk->SetResearchButtons({}, {});
    talk->SetInfo(enumeration("info", Talk::Info::None));
    // The step finishes below without waiting for the tap, which arrives later through this
    // callback.
    talk->OnNext = {this, &TutorialHighlightTalkAction::onNext};
    ActionSupport::logState(*this);
    finish();
}

// Hides the talk before it broadcasts: a guide may open its next talk in answer, and hiding
// afterwards would take that one away.
void TutorialHighlightTalkAction::onNext() {
    if (inBuilding())
        ActionSupport::setInput(boolean("NextToEventSystemEnable"));
    ActionSupport::hideTalk();
    ActionSupport::broadcastTalkNext(runner());
}

// Waiting

void TutorialTargetWaitingAction::enter() {
    // The same action can be entered again, so the result of the last visit has to be cleared
    // before update() runs.
    m_Finished = false;
    everyFrame();
    // Home may become the scene between two of the action's frames; a touch in that frame would reach it, and start
    // a lesson that the guide does not wait for. So touches go off as home loads, before any can arrive.
    if (boolean("ignoreClick", true)) {
        m_homeLoads = connect(&Engine::scenes(), &SceneManager::sceneLoaded, this, [this] { ignoreClicksAtHome(); });
    }
}

// Switches touches off but not on again; exit() does that. While any popup is open the input is
// left as it is, so the popup can still be answered.
void TutorialTargetWaitingAction::ignoreClicksAtHome() {
    if (!m_Finished && inBuilding() && PopupBaseManager::PopupList().isEmpty())
        ActionSupport::setInput(false);
}

void TutorialTargetWaitingAction::update(qreal /*dt*/) {
    if (m_Finished)
        return;
    // Repeated in each frame and ahead of the scene test, so touches also go off once a popup at
    // home has closed, whatever scene the step waits for.
    if (boolean("ignoreClick", true))
        ignoreClicksAtHome();
    const QString scene = string("sceneName", "None");
    // Both "None" and "0" stand for any scene.
    if (scene != "None" && scene != "0" && Engine::scenes().activeSceneName() != scene)
        return;

    // Without a target name, the step watches the lesson steps of the named component instead.
    const double delay = number("delay");
    const QString target = string("targetObjName");
    if (target.isEmpty()) {
        const QString component = string("component");
        if (component.isEmpty())
            return;
        const auto moment = enumeration("learningState", LearningState::Start);
        for (const LearningBase* step : ActionSupport::stepsOfType(component)) {
            const bool reached = moment == LearningState::Start ? step->IsStart : step->IsCompleted;
            if (!reached)
                continue;
            m_Finished = true;
            // Runs even once the state is left: the guides wait for it.
            after(&Engine::instance(), delay, [] { ActionSupport::broadcastLessonNext(); });
        }
        return;
    }
    // Some targets have a second name under which they may show; finding either item counts. The
    // pointer is null for a target without one.
    const char* standIn = FeedName::standInFor(target);
    const bool isThere = findItem(target) || (standIn && findItem(standIn));
    // A row that home was built without, and will not add later, never shows: the guides go on rather than hold
    // every touch back for good.
    const bool isNever = !isThere && GuidedRows::get().isBuiltWithout(target);
    // A loading popup holds back even a target that is already there; the test is simply made
    // again in the next frame.
    if ((!isThere && !isNever) || findItem("Popup_Loading"))
        return;
    // Set before the broadcast, as guides may act on it at once: from here on update() neither
    // reports again nor switches touches off.
    m_Finished = true;
    if (delay != 0)
        after(&Engine::instance(), delay, [] { ActionSupport::broadcastTargetNext(); });
    else
        ActionSupport::broadcastTargetNext();
}

// The connection goes first, so a scene that loads after the step was left cannot switch off the
// touches turned on here.
void TutorialTargetWaitingAction::exit() {
    disconnect(m_homeLoads);
    if (boolean("ignoreClick", true))
        ActionSupport::setInput(true);
}

void TutorialWaitAction::enter() {
    // Dropped with the action when its state is left first.
    after(this, number("time"), [this] {
        if (const QString event = string("event"); event.isEmpty())
            finish();
        else
            send(event);
    });
}

// Placing guide elements

QList<QPointer<QQuickItem>>& TutorialCreateUIAction::s_TutorialUIList() {
    // Handed out by reference: create steps append to the very list that DeleteUI() walks and
    // clears.
    return TutorialUIList::Instance().items;
}

void TutorialCreateUIAction::enter() {
    const auto uiType = enumeration("UIType", UICreator::UIType::None);
    if (uiType == UICreator::UIType::None)
        return;
    // While the tutorial runs, the element is placed once for each visit of its state, however often this state is
    // entered. Without the tutorial, every entry places it.
    const bool tutorialRuns = TutorialPlayMaker::IsRunning();
    const QString mainState = tutorialRuns ? TutorialPlayMaker::Instance().machine().activeStateName() : QString();
    // Two elements of one state stay apart as long as their target, object name or type differs.
    // If the key was stored under main state "A", entering again during "A" places nothing, while
    // entering during "B" places the element anew and stores "B".
    const QString key = QString::number(quintptr(&machine())) + stateName() + string("Target") +
                        string("CreateObjName") + QString::number(int(uiType));
    auto& placedIn = PlacedIn::Instance().states;
    if (tutorialRuns && placedIn.contains(key) && placedIn.value(key) == mainState)
        return;

    QQuickItem* target = string("Target").isEmpty() ? nullptr : findItem(string("Target"));
    QQuickItem* root = string("HighlightRoot").isEmpty() ? nullptr : findItem(string("HighlightRoot"));
    // The mask needs both items: it is made under the root and takes the root's size before it is
    // played on the target. It joins the list ahead of its element, an order that DeleteUI()
    // relies on.
    if (target && root) {
        QQuickItem* made = UICreator::Create(UICreator::UIType::GuideMask, root);
        m_Mask = qobject_cast<GuideMask*>(made);
        if (m_Mask) {
            s_TutorialUIList().append(m_Mask.data());
            m_Mask->setSize(root->size());
            m_Mask->Init();
            m_Mask->Play(target, 1.0);
        }
    }
    if (target) {
        m_UI = UICreator::Create(uiType, target);
        if (m_UI) {
            if (!string("CreateObjName").isEmpty())
                m_UI->setObjectName(string("CreateObjName"));
            s_TutorialUIList().append(m_UI.data());
            // Drawn inside the mask, so that the mask does not hide it, but placed over its target.
            if (m_Mask)
                m_UI->setParentItem(m_Mask);
            placeElement(target);
        }
    }
    ActionSupport::logState(*this);
    finish();
    if (tutorialRuns)
        placedIn.insert(key, mainState);
    if (!boolean("isTouchToNext")) {
        // A delay of zero or less keeps the element until a delete step removes it. The timer
        // hangs on the engine and so outlasts this state; it holds guarded pointers because a
        // delete step may have destroyed both items by then.
        const double fadeOut = number("fadeOutDelay", 5);
        if (fadeOut > 0) {
            QPointer<QQuickItem> ui = m_UI;
            QPointer<GuideMask> mask = m_Mask;
            after(&Engine::instance(), fadeOut, [ui, mask] {
                if (ui)
                    destroyAtFrameEnd(ui);
                if (mask)
                    destroyAtFrameEnd(mask);
            });
        }
    }
}

void TutorialCreateUIAction::placeElement(QQuickItem* target) {
    const QStringList entries = strings("stringIndexList");
    const bool hasText = !entries.isEmpty();
    // Only the first entry is used, either as a key into the string table or, with isStringIndex
    // off, as the text itself.
    const QString text = !hasText                         ? QString()
                         : boolean("isStringIndex", true) ? StringTable::GetString(entries.first())
                                                          : entries.first();
    // Tested apart from the chain below, so an element that is both a words box and one of the
    // kinds there gets both sets of settings.
    if (auto* words = qobject_cast<GuideWordsBox*>(m_UI)) {
        words->SetFitter(integer("TextBoxMaxWidth", -1), integer("TextBoxMaxHeight", -1));
        words->setFont(integer("TextFontSize", 36), boolean("AutoSize", true));
        if (hasText)
            words->setText(text);
    }
    if (auto* box = qobject_cast<GuideTextBox*>(m_UI)) {
        box->SetLine(integer("LineSize", 120));
        box->SetLine_2(integer("LineSize_2", 80));
        box->SetHorizontalFlip(boolean("HorizontalFlip"));
        box->SetVerticalFlip(boolean("VerticalFlip"));
    } else if (auto* background = qobject_cast<GuideBackground*>(m_UI)) {
        background->setEnableTouch(boolean("isTouchToNext"));
    } else if (auto* nilo = qobject_cast<GuideNiloTextBox*>(m_UI)) {
        nilo->setHorizontalFlip(boolean("HorizontalFlip"));
    }

    const GuideMask::Placement placement{
        .anchorsMin = pointOr(*this, "AnchorsMin", Centre),
        .anchorsMax = pointOr(*this, "AnchorsMax", Centre),
        .pivot = pointOr(*this, "Pivot", Centre),
        .position = point("Position"),
        .size = {point("Size").x(), point("Size").y()},
    };
    // An element of its own size is placed again whenever its text, laid out later, changes that size.
    const auto place = [ui = QPointer(m_UI.data()), over = QPointer(target), placement] {
        // This also runs from the size signals, when the target may be gone already. It captures
        // guarded pointers and a copy of the placement, nothing of the action itself.
        if (!ui || !over || !ui->parentItem())
            return;
        const QRectF placed =
            GuideMask::place(placement, over->size(), QSizeF(ui->implicitWidth(), ui->implicitHeight()));
        // The computed corner counts from the target, but a position counts from the parent, which
        // may be the mask. With the target at (100, 50) in an unscaled mask, a corner of (10, 5)
        // becomes (110, 55).
        ui->setPosition(ui->parentItem()->mapFromItem(over, placed.topLeft()));
        if (!placement.size.isEmpty())
            ui->setSize(placed.size());
    };
    place();
    // A size counts as empty when either side is zero, so (300, 0) also leaves the element its own
    // size. Placing then changes only the position, not the implicit size, and so does not set
    // itself off again.
    if (placement.size.isEmpty()) {
        connect(m_UI, &QQuickItem::implicitWidthChanged, m_UI, place);
        connect(m_UI, &QQuickItem::implicitHeightChanged, m_UI, place);
    }
}

void TutorialDeleteUIAction::enter() {
    DeleteUI();
    finish();
}

void TutorialDeleteUIAction::DeleteUI() {
    auto& list = TutorialCreateUIAction::s_TutorialUIList();
    // Backwards, an element is detached before the mask that holds it. Hiding and detaching take
    // effect at once, while the destruction waits for the end of the frame.
    for (auto item = list.rbegin(); item != list.rend(); ++item) {
        if (!*item)
            continue;
        (*item)->setVisible(false);
        (*item)->setParentItem(nullptr);
        destroyAtFrameEnd(item->data());
    }
    list.clear();
}

// The names are spelled out rather than taken from the classes, so renaming a class does not
// change the name it is registered under.
void registerTalkActions(GuideActions& actions) {
    actions.put<TutorialHighlightTalkAction>("TutorialHighlightTalkAction");
    actions.put<TutorialTargetWaitingAction>("TutorialTargetWaitingAction");
    actions.put<TutorialWaitAction>("TutorialWaitAction");
    actions.put<TutorialCreateUIAction>("TutorialCreateUIAction");
    actions.put<TutorialDeleteUIAction>("TutorialDeleteUIAction");
}

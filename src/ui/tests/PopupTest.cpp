#include "core/AppConfig.h"
#include "engine/GameClock.h"
#include "engine/ThreadTime.h"
#include "engine/Views.h"
#include "net/ClientLog.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/LanguageInfo.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

class First : public PopupBaseImpl, public SingletonPopupBase<First> {
    Q_OBJECT
};
class Second : public PopupBaseImpl, public SingletonPopupBase<Second> {
    Q_OBJECT
};
class Third : public PopupBaseImpl, public SingletonPopupBase<Third> {
    Q_OBJECT
};
/// A full page that keeps the back key from what it shows.
class Page : public PopupBaseImpl, public SingletonPopupBase<Page> {
    Q_OBJECT
    bool blocksBackKey() const override { return true; }
};
class ExamPaper : public PopupBaseImpl, public SingletonPopupBase<ExamPaper> {
    Q_OBJECT
    bool survivesClearAll() const override { return true; }
};
/// Fails as it closes.
class Brittle : public PopupBaseImpl, public SingletonPopupBase<Brittle> {
    Q_OBJECT
    void OnDestroy() override { throw std::runtime_error("brittle"); }
    bool survivesSceneLoad() const override { throw std::runtime_error("brittle"); }
};

/// What the learner asked for, as an ad, and the question that comes before it: the queue waits for them.
class Ad : public PopupBaseImpl, public SingletonPopupBase<Ad> {
    Q_OBJECT
    bool holdsQueue() const override { return true; }
};
class Question : public PopupBaseImpl, public SingletonPopupBase<Question> {
    Q_OBJECT
    bool holdsQueue() const override { return true; }
};

/// A popup with a view that it builds over several frames when the queue opens it.
class SlowSpinner : public Popup_UGUI_Spinner, public SingletonPopupBase<SlowSpinner> {
    Q_OBJECT
    bool buildsOverFrames() const override { return true; }
};

namespace {

using Box = Popup_UGUI_MessageBox;

class Popups : public EngineTest {
protected:
    static QString open() {
        QStringList names;
        for (const PopupBaseImpl* popup : PopupBaseManager::PopupList())
            names << popup->name();
        return names.join(' ');
    }

    void closeFront() {
        PopupBaseManager::FrontPopup()->OnClickClose();
        step();
    }

    /// A press of the learner's, which the popups' manager hears once it is made.
    void press(QPointF where) {
        QMouseEvent event(QEvent::MouseButtonPress, where, where, where, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&owner, &event);
    }

    /// From now on each frame begins with more work of its own than leaves room for a slice of a popup that is built
    /// over frames, for as long as `isBusy` stays set.
    void keepFramesBusy() {
        isBusy = true;
        constexpr qint64 Busy = 2'000'000; // nanoseconds
        QObject::connect(&GameClock::instance(), &GameClock::frameStarted, &owner, [this] {
            for (const qint64 start = threadTime(); isBusy && threadTime() - start < Busy;) {
            }
        });
    }

    QObject owner;
    bool isBusy = false;
};

TEST_F(Popups, ASingleInstanceComesToTheFrontInsteadOfOpeningAgain) {
    auto* first = PopupCreator::CreatePopup<First>();
    auto* second = PopupCreator::CreatePopup<Second>();
    EXPECT_EQ(PopupCreator::CreatePopup<First>(), first);
    EXPECT_EQ(open(), "Second First");
    EXPECT_EQ(std::pair(second->sortingOrder(), first->sortingOrder()), std::pair(10, 20));
}

TEST_F(Popups, ClosingTakesEffectAtTheEndOfTheFrameButSparesOneOpenedMeanwhile) {
    int closings = 0;
    PopupCreator::CreatePopup<First>()->OnDestroyCallback = {&owner, [&] { ++closings; }};
    First::Delete();
    EXPECT_TRUE(First::Exists());
    PopupCreator::CreatePopup<First>();
    step();
    EXPECT_TRUE(First::Exists());
    EXPECT_EQ(closings, 1);

    First::DeleteImmediate();
    EXPECT_FALSE(First::Exists());
}

TEST_F(Popups, QueuedOnesOpenOneAtATimeInOrderAndEachTypeOnce) {
    PopupCreator::CreateSequencePopup<First>();
    PopupCreator::CreateSequencePopup<Second>();
    PopupCreator::CreateSequencePopup<First>();
    PopupCreator::CreateSequencePopup<Third>();
    for (const char* expected : {"First", "Second", "Third"}) {
        ASSERT_EQ(open(), expected);
        closeFront();
    }
    EXPECT_EQ(open(), "");
}

TEST_F(Popups, TheQueueGetsPastAPopupThatWasOpenAlreadyAndAnOpenerThatDied) {
    PopupCreator::CreatePopup<First>();
    PopupCreator::CreateSequencePopup<First>();
    {
        const QObject mortal;
        PopupCreator::CreateSequencePopup<Second>({}, {&mortal, [] { PopupCreator::CreatePopup<Second>(); }});
    }
    PopupCreator::CreateSequencePopup<Third>();
    closeFront();
    EXPECT_EQ(open(), "Third");
}

TEST_F(Popups, APopupOpenedFromAQueuedOneIsNotTakenForTheNextInTheQueue) {
    PopupCreator::CreateSequencePopup<First>();
    PopupCreator::CreateSequencePopup<Second>();
    PopupCreator::CreatePopup<Second>(); // asked for from the first, which stays open under it
    EXPECT_EQ(open(), "First Second");
    closeFront();
    EXPECT_EQ(open(), "First") << "the first's place in the queue is kept";
    closeFront();
    EXPECT_EQ(open(), "Second");
    closeFront();
    EXPECT_EQ(open(), "");
}

TEST_F(Popups, TheQueueWaitsWhileWhatTheLearnerAskedForIsOpenThroughToItsLastStep) {
    PopupCreator::CreateSequencePopup<First>();
    PopupCreator::CreateSequencePopup<Second>();
    // Asked for from the first queued popup, which closes as it asks.
    PopupCreator::CreatePopup<Question>()->OnDestroyCallback = {&owner, [] { PopupCreator::CreatePopup<Ad>(); }};
    First::Delete();
    step();
    EXPECT_EQ(open(), "Question");
    closeFront();
    EXPECT_EQ(open(), "Ad") << "the question opened the ad as it closed";
    closeFront();
    EXPECT_EQ(open(), "Second");
    closeFront();

    // Queued while an ad is open, with nothing before it.
    PopupCreator::CreatePopup<Ad>();
    PopupCreator::CreateSequencePopup<Third>();
    EXPECT_EQ(open(), "Ad");
    closeFront();
    EXPECT_EQ(open(), "Third");
}

// A link from outside waits for them too, from the question through its closing, which opens the ad, to the ad's end.
TEST_F(Popups, WhatTheLearnerAskedForHoldsOpenUntilItHasGone) {
    PopupCreator::CreatePopup<Question>()->OnDestroyCallback = {&owner, [] { PopupCreator::CreatePopup<Ad>(); }};
    EXPECT_TRUE(PopupBaseManager::IsHoldingOpen());
    PopupBaseManager::FrontPopup()->close();
    EXPECT_TRUE(PopupBaseManager::IsHoldingOpen()) << "the question on its way out";
    step();
    EXPECT_EQ(open(), "Ad");
    EXPECT_TRUE(PopupBaseManager::IsHoldingOpen());
    closeFront();
    EXPECT_FALSE(PopupBaseManager::IsHoldingOpen());
}

TEST_F(Popups, ASceneLoadClosesAllButTheExamsAndEmptiesTheQueue) {
    PopupCreator::CreateSequencePopup<First>();
    PopupCreator::CreateSequencePopup<Second>();
    PopupCreator::CreatePopup<ExamPaper>();
    Engine::scenes().add<Scene>("Building");
    Engine::scenes().LoadScene("Building");
    step(0.1);
    EXPECT_EQ(open(), "ExamPaper");
    PopupBaseManager::ClearAllImmediate();
    EXPECT_EQ(open(), "");
}

// Neither a scene load nor a link to one of home's tabs closes it unanswered; a return to the start screen, which
// closes all popups before it signs in afresh, does.
TEST_F(Popups, ABoxThatSomethingWaitsOnOutlastsASceneLoadAndALinkButNotAReturnToTheStart) {
    Engine::scenes().add<Scene>("Building");
    const struct {
        const char* name;
        std::function<void()> closing;
        bool stays;
    } cases[] = {
        {"a scene load", [] { Engine::scenes().LoadScene("Building"); }, true},
        {"a link to a tab", [] { PopupBaseManager::ClearAllButWaiting(); }, true},
        {"a return to the start", [] { PopupBaseManager::ClearAll(); }, false},
    };
    for (const auto& [name, closing, stays] : cases) {
        SCOPED_TRACE(name);
        Box::Create()->UnavailableShop();
        Box* reconnect = Box::Create();
        reconnect->Reconnectiong();
        bool isResent = false;
        reconnect->OnYesCallBack = {&owner, [&] { isResent = true; }};
        closing();
        step(0.1);
        if (!stays) {
            EXPECT_EQ(open(), "");
            continue;
        }
        ASSERT_EQ(open(), "Popup_UGUI_MessageBox");
        closeFront();
        EXPECT_TRUE(isResent);
        EXPECT_EQ(open(), "");
    }
}

TEST_F(Popups, ABoxThatSomethingWaitsOnStaysInFrontOfWhatComesAfterIt) {
    auto* first = PopupCreator::CreatePopup<First>();
    // A toast keeps coming to the front by itself, also as the box opens: held back under it, it must not keep
    // trying.
    Popup_ToastMessage::Create()->Init("message", false);
    Box::Create()->Reconnectiong();
    PopupCreator::CreatePopup<Second>();
    first->ToFront();
    EXPECT_EQ(open(), "Second First Popup_ToastMessage Popup_UGUI_MessageBox");
    closeFront();
    PopupCreator::CreatePopup<Third>();
    EXPECT_EQ(open(), "Second First Third Popup_ToastMessage");
}

TEST_F(Popups, TheBackKeyAnswersABoxThatWaitsBeforeWhatOpenedUnderItThenFollowsTheirOrder) {
    QString ran;
    Box* reconnect = Box::Create();
    reconnect->Reconnectiong();
    reconnect->OnYesCallBack = {&owner, [&] { ran += "resent "; }};
    Box* quit = Box::Create();
    quit->Init("quit?", {}, Box::Type::Choice_Red);
    quit->OnYesCallBack = {&owner, [&] { ran += "quit "; }};
    quit->OnNoCallBack = {&owner, [&] { ran += "stay "; }};
    PopupCreator::CreatePopup<First>()->top()->Init(true, false, true);
    ASSERT_EQ(open(), "Popup_UGUI_MessageBox First Popup_UGUI_MessageBox");
    ASSERT_EQ(PopupBaseManager::FrontPopup(), reconnect);

    for (const char* left : {"Popup_UGUI_MessageBox First", "Popup_UGUI_MessageBox", ""}) {
        AndroidBackButton::press();
        step();
        EXPECT_EQ(open(), left);
    }
    EXPECT_EQ(ran, "resent stay ");
}

TEST_F(Popups, APopupThatBlocksTheBackKeyDoesSoOnlyOnceTheBoxInFrontOfItIsAnswered) {
    PopupCreator::CreatePopup<Page>();
    Box* reconnect = Box::Create();
    reconnect->Reconnectiong();
    int resent = 0;
    reconnect->OnYesCallBack = {&owner, [&] { ++resent; }};
    PopupCreator::CreatePopup<First>()->top()->Init(true, false, true);
    AndroidBackButton::press();
    AndroidBackButton::press(); // in the same frame, with the box on its way out
    step();
    AndroidBackButton::press();
    step();
    EXPECT_EQ(resent, 1);
    EXPECT_EQ(open(), "Page First");
}

TEST_F(Popups, TheBackKeyWaitsWhileTouchesAreHeldOffButForABoxThatWaitsInFront) {
    PopupCreator::CreatePopup<First>()->top()->Init(true, false, true);
    {
        const InputBlock block;
        AndroidBackButton::press();
        step();
        EXPECT_EQ(open(), "First");

        Box* reconnect = Box::Create();
        reconnect->Reconnectiong();
        AndroidBackButton::press();
        step();
        EXPECT_EQ(open(), "First") << "the box that waits is answered";
        AndroidBackButton::press();
        step();
        EXPECT_EQ(open(), "First");
    }
    PopupBaseManager::Instance().setEventSystemEnabled(false);
    AndroidBackButton::press();
    step();
    EXPECT_EQ(open(), "First");
    PopupBaseManager::Instance().setEventSystemEnabled(true);
    AndroidBackButton::press();
    step();
    EXPECT_EQ(open(), "");
}

// The back key's way out of a long hold counts only the time for which touches have been held off without a break.
TEST_F(Popups, AHoldOnTouchesIsTimedFromItsStartAndStartsAgainAfterABreak) {
    PopupBaseManager& popups = PopupBaseManager::Instance();
    EXPECT_EQ(popups.inputHeldFor(), 0);
    {
        const InputBlock block;
        step(3);
        {
            const InputBlock inner;
            popups.setEventSystemEnabled(false);
            step(1);
        }
        EXPECT_NEAR(popups.inputHeldFor(), 4, 0.1) << "a second hold within the first changes nothing";
        popups.setEventSystemEnabled(true);
        EXPECT_NEAR(popups.inputHeldFor(), 4, 0.1);
    }
    EXPECT_EQ(popups.inputHeldFor(), 0);
    step(1);
    const InputBlock again;
    step(2);
    EXPECT_NEAR(popups.inputHeldFor(), 2, 0.1);
}

TEST_F(Popups, TheirLanguagesGoRound) {
    LanguageInfo info{.origin = LanguageType::Thai};
    for (const auto next : {LanguageType::English, LanguageType::Japanese, LanguageType::Korean, LanguageType::English})
        EXPECT_EQ(info.NextLanguageType(), next);

    AppConfig::Instance().UILanguageType = LanguageType::Japanese;
    PopupBaseManager::Destroy();
    EXPECT_EQ(PopupBaseManager::PopupLanguage().current, LanguageType::Japanese);
    PopupBaseManager::PopupLanguage().NextLanguageType();
    AppConfig::Instance().UILanguageType = LanguageType::English;
    EXPECT_EQ(PopupBaseManager::PopupLanguage().current, LanguageType::Korean) << "the manager keeps it";
    EXPECT_EQ(PopupBaseManager::PopupLanguage().origin, LanguageType::Japanese);
}

TEST_F(Popups, OneWithoutAViewIsNotOpenedAndTheQueueGoesPastIt) {
    QQuickItem layer;
    PopupBaseManager::Instance().setLayer(&layer);
    EXPECT_EQ(PopupCreator::CreatePopup<First>(), nullptr);
    EXPECT_EQ(PopupCreator::CreateNonSinglePopup<Second>(), nullptr);
    EXPECT_EQ(open(), "");

    PopupCreator::CreateSequencePopup<First>();
    PopupCreator::CreateSequencePopup<Popup_UGUI_Spinner>();
    EXPECT_EQ(open(), "Popup_UGUI_Spinner");
    EXPECT_NE(PopupBaseManager::FrontPopup()->view(), nullptr);
    PopupBaseManager::ClearAllImmediate();
}

TEST_F(Popups, AQueuedPopupMayBeBuiltOverFramesAndShowsOnlyWhenWhole) {
    QQuickItem layer;
    layer.setSize({1080, 1920});
    PopupBaseManager::Instance().setLayer(&layer);
    const auto shownItems = [&layer] { return std::ranges::count_if(layer.childItems(), &QQuickItem::isVisible); };

    PopupCreator::CreateSequencePopup<SlowSpinner>();
    const PopupBaseImpl* queued = SingletonPopupBase<SlowSpinner>::Instance();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->view(), nullptr) << "the frame that queued it has work of its own";
    EXPECT_EQ(shownItems(), 0);
    for (int frame = 0; frame < 100 && !queued->view(); ++frame)
        step();
    ASSERT_NE(queued->view(), nullptr);
    EXPECT_EQ(queued->view()->parentItem(), &layer);
    EXPECT_EQ(layer.childItems(), QList{queued->view()}) << "nothing is left of where it was built";
    PopupBaseManager::ClearAllImmediate();
    step();

    // One that closes before it stands leaves nothing behind.
    PopupCreator::CreateSequencePopup<SlowSpinner>();
    SingletonPopupBase<SlowSpinner>::Instance()->closeImmediately();
    step(1);
    EXPECT_TRUE(layer.childItems().isEmpty());

    // The same opened at the learner's request, or a queued one that does not ask for it, stands at once.
    EXPECT_NE(PopupCreator::CreatePopup<SlowSpinner>()->view(), nullptr);
    PopupBaseManager::ClearAllImmediate();
    PopupCreator::CreateSequencePopup<Popup_UGUI_Spinner>();
    EXPECT_NE(Popup_UGUI_Spinner::Instance()->view(), nullptr);
    PopupBaseManager::ClearAllImmediate();
}

TEST_F(Popups, APopupBuiltOverFramesWaitsOutFramesThatAreBusyButNotForLong) {
    QQuickItem layer;
    layer.setSize({1080, 1920});
    PopupBaseManager::Instance().setLayer(&layer);
    keepFramesBusy();

    PopupCreator::CreateSequencePopup<SlowSpinner>();
    const PopupBaseImpl* queued = SingletonPopupBase<SlowSpinner>::Instance();
    step(5 * GameClock::FrameLength);
    EXPECT_EQ(queued->view(), nullptr) << "busy frames build nothing";
    isBusy = false;
    ASSERT_TRUE(stepUntil([&] { return queued->view() != nullptr; }, 1));
    PopupBaseManager::ClearAllImmediate();
    step();

    // When every frame is busy, the popup still comes, a few frames late.
    isBusy = true;
    PopupCreator::CreateSequencePopup<SlowSpinner>();
    queued = SingletonPopupBase<SlowSpinner>::Instance();
    EXPECT_TRUE(stepUntil([&] { return queued->view() != nullptr; }, 1));
    isBusy = false;
    PopupBaseManager::ClearAllImmediate();
}

TEST_F(Popups, ScriptGarbageIsCollectedOnceTheSparesStandAndTheGameIsStillLeftAlone) {
    QQuickItem layer;
    layer.setSize({1080, 1920});
    PopupBaseManager::Instance().setLayer(&layer);
    QQmlEngine& engine = Engine::views().qmlEngine();
    // An object that only a script value held, and that value gone: only a collection deletes it.
    const auto garbage = [&engine] {
        auto* object = new QObject;
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        engine.newQObject(object);
        return QPointer(object);
    };
    const auto spareStands = [&layer] {
        return std::ranges::count(layer.childItems(), QString("Popup_UGUI_Spinner"), &QQuickItem::objectName) > 0;
    };

    QPointer<QObject> left = garbage();
    PopupCreator::KeepSpare<Popup_UGUI_Spinner>();
    step(0.5);
    EXPECT_FALSE(left.isNull()) << "nothing is collected while the screen that asked arrives";
    ASSERT_TRUE(stepUntil(spareStands, 2));
    step(3 * GameClock::FrameLength);
    EXPECT_TRUE(left.isNull()) << "the frames after the spares stand collect";

    // A spare follows the one that was used; the learner touches the game as it comes to stand, and the collection
    // waits until the game has been left alone again.
    PopupCreator::CreatePopup<Popup_UGUI_Spinner>();
    Popup_UGUI_Spinner::DeleteImmediate();
    left = garbage();
    ASSERT_TRUE(stepUntil(spareStands, 2));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&owner, &press);
    step(0.5);
    EXPECT_FALSE(left.isNull()) << "what a touch opens is not held up by a collection";
    step(1);
    EXPECT_TRUE(left.isNull());

    // Nothing made, nothing collected: a screen without spares is not held up.
    left = garbage();
    step(3);
    EXPECT_FALSE(left.isNull());
    PopupBaseManager::ClearAllImmediate();
}

TEST_F(Popups, ASpareIsMadeInFramesWithRoomAndTheNextOpeningTakesItWhole) {
    QQuickItem layer;
    layer.setSize({1080, 1920});
    PopupBaseManager::Instance().setLayer(&layer);
    keepFramesBusy();
    const auto made = [&layer]() -> QQuickItem* { // and standing
        const QList<QQuickItem*> items = layer.childItems();
        const auto spinner = std::ranges::find(items, QString("Popup_UGUI_Spinner"), &QQuickItem::objectName);
        return spinner == items.end() ? nullptr : *spinner;
    };

    PopupCreator::KeepSpare<Popup_UGUI_Spinner>();
    isBusy = false;
    step(0.9);
    EXPECT_EQ(Engine::views().qmlEngine().incubationController(), nullptr)
        << "while the screen that asked arrives, its lists build as they always do";
    isBusy = true;
    step(20 * GameClock::FrameLength);
    EXPECT_EQ(made(), nullptr) << "busy frames make no spare, however many";
    EXPECT_EQ(open(), "") << "a spare is not open";

    // Taken before it stands, it is made whole at once; and as that may happen while something goes through the
    // layer's items, none of them goes at once.
    QList<QPointer<QQuickItem>> before;
    for (QQuickItem* item : layer.childItems())
        before.append(item);
    ASSERT_FALSE(before.isEmpty()) << "the spare has begun";
    const QQuickItem* view = PopupCreator::CreatePopup<Popup_UGUI_Spinner>()->view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(std::ranges::all_of(before, [](const QPointer<QQuickItem>& item) { return !item.isNull(); }));
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(open(), "Popup_UGUI_Spinner");
    Popup_UGUI_Spinner::DeleteImmediate();
    step();
    EXPECT_EQ(made(), nullptr) << "the one used is gone, and the next is not made in a busy frame";

    // Nor while what a tap opens may still be on its way.
    isBusy = false;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&owner, &press);
    step(0.9);
    EXPECT_EQ(made(), nullptr) << "the learner has just touched the game";
    ASSERT_TRUE(stepUntil([&] { return made() != nullptr; }, 1)) << "a spare follows the one used";
    view = made();
    EXPECT_FALSE(view->isVisible()) << "a spare is hidden";
    EXPECT_EQ(open(), "");
    Popup_UGUI_Spinner* spinner = Popup_UGUI_Spinner::Create(true);
    EXPECT_EQ(spinner->view(), view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(spinner->isSpare());
    EXPECT_TRUE(spinner->property("dimmed").toBool()) << "it is filled as a new one is";

    // While one is open, no other is made ahead.
    step(1.5);
    EXPECT_EQ(std::ranges::count(layer.childItems(), QString("Popup_UGUI_Spinner"), &QQuickItem::objectName), 1);
    PopupBaseManager::ClearAllImmediate();

    // The next screen lets them go.
    ASSERT_TRUE(stepUntil([&] { return made() != nullptr; }, 3));
    Engine::scenes().add<Scene>("Building");
    Engine::scenes().LoadScene("Building");
    step(3);
    EXPECT_EQ(made(), nullptr);
    EXPECT_EQ(PopupBaseManager::Instance().findChildren<PopupBaseImpl*>(Qt::FindDirectChildrenOnly).size(), 0);
}

TEST_F(Popups, ASpareThatPopupsKeepGoesWithTheLastOfThemUnlessTheScreenKeepsItToo) {
    // Opened before there is a layer, as they have no views.
    auto* first = PopupCreator::CreatePopup<First>();
    auto* second = PopupCreator::CreatePopup<Second>();
    auto* third = PopupCreator::CreatePopup<Third>();
    auto* page = PopupCreator::CreatePopup<Page>();
    QQuickItem layer;
    layer.setSize({1080, 1920});
    PopupBaseManager::Instance().setLayer(&layer);
    const auto spares = [&layer](const char* type) {
        return std::ranges::count(layer.childItems(), QString(type), &QQuickItem::objectName);
    };
    const auto closeAndWait = [this](PopupBaseImpl* popup) {
        popup->close();
        step(2);
    };

    PopupCreator::KeepSpare<Popup_UGUI_Spinner>(first);
    PopupCreator::KeepSpare<Popup_UGUI_Spinner>(second);
    ASSERT_TRUE(stepUntil([&] { return spares("Popup_UGUI_Spinner") == 1; }, 3));
    closeAndWait(first);
    EXPECT_EQ(spares("Popup_UGUI_Spinner"), 1) << "the other popup keeps it still";
    closeAndWait(second);
    EXPECT_EQ(spares("Popup_UGUI_Spinner"), 0) << "gone with the last, and not made again";

    // The screen's keeping wins, whether it comes after a popup's or before.
    PopupCreator::KeepSpare<Popup_UGUI_Spinner>(third);
    PopupCreator::KeepSpare<Popup_UGUI_Spinner>();
    PopupCreator::KeepSpare<Box>();
    PopupCreator::KeepSpare<Box>(page);
    ASSERT_TRUE(
        stepUntil([&] { return spares("Popup_UGUI_Spinner") == 1 && spares("Popup_UGUI_MessageBox") == 1; }, 5));
    closeAndWait(third);
    closeAndWait(page);
    EXPECT_EQ(spares("Popup_UGUI_Spinner"), 1);
    EXPECT_EQ(spares("Popup_UGUI_MessageBox"), 1);
    PopupBaseManager::ClearAllImmediate();
}

TEST_F(Popups, AFailureToCloseIsLoggedAndTheListIsEmptiedAllTheSame) {
    TestServer server;
    AppConfig::Instance().IPAdress = server.url();
    AppConfig::Instance().ConnectType = PacketConst::ConnectType::Dev;
    for (const bool isImmediate : {true, false}) {
        PopupCreator::CreatePopup<First>();
        PopupCreator::CreatePopup<Brittle>();
        PopupCreator::CreateSequencePopup<Second>();
        if (isImmediate) {
            PopupBaseManager::ClearAllImmediate();
        } else {
            Engine::scenes().add<Scene>("Building");
            Engine::scenes().LoadScene("Building");
        }
        step(0.1);
        EXPECT_EQ(open(), "");
        const QString log = isImmediate ? "Popup ClearAllImmediate" : "Popup ClearAll";
        ASSERT_TRUE(stepUntil([&] { return server.count("ClientLogNtf") == 1; }, 2)) << log;
        EXPECT_EQ(*server.last<ThPacket::Log::ClientLogNtf>().message, log);
        EXPECT_EQ(*server.last<ThPacket::Log::ClientLogNtf>().type, ClientLogType::Error);
        server.forgetRequests();
        PopupBaseManager::ClearAllImmediate();
    }
}

TEST_F(Popups, TheBackKeyRunsTheTopLiveActionOnly) {
    PopupCreator::CreatePopup<First>()->top()->Init(true, false, true);
    PopupCreator::CreatePopup<Second>()->top()->Init(true, false, true)->Init(true, false, true);
    PopupCreator::CreatePopup<Third>()->top()->Init(true, false, true);
    PopupCreator::CreatePopup<ExamPaper>()->top()->Init(true, false, true)->RemoveBackButtonAction();
    Third::DeleteImmediate();
    AndroidBackButton::press();
    step();
    EXPECT_EQ(open(), "First ExamPaper");
}

// The back key closes what is drawn in front: a popup brought forward comes before those that opened after it, but
// not before a box that waits, nor does it take what others put on the key, as a screen's way back, with it.
TEST_F(Popups, ThePopupBroughtToTheFrontIsTheNextThatTheBackKeyCloses) {
    QString ran;
    for (const bool underABox : {false, true}) {
        SCOPED_TRACE(underABox ? "under a box that waits" : "in front");
        ran.clear();
        PopupCreator::CreatePopup<First>()->top()->Init(true, false, true);
        AndroidBackButton::PushCloseInfo({&owner, [&] { ran += "scene "; }});
        PopupCreator::CreatePopup<Second>()->top()->Init(true, false, true);
        PopupCreator::CreatePopup<Third>()->top()->Init(true, false, true);
        Box* reconnect = nullptr;
        if (underABox) {
            reconnect = Box::Create();
            reconnect->Reconnectiong();
            reconnect->OnYesCallBack = {&owner, [&] { ran += "resent "; }};
        }
        PopupCreator::CreatePopup<Second>();
        ASSERT_EQ(open(), underABox ? "First Third Second Popup_UGUI_MessageBox" : "First Third Second");
        if (underABox) {
            AndroidBackButton::press();
            step();
        }
        for (const char* left : {"First Third", "First", "First", ""}) {
            AndroidBackButton::press();
            step();
            EXPECT_EQ(open(), left);
        }
        EXPECT_EQ(ran, underABox ? "resent scene " : "scene ");
    }
}

TEST_F(Popups, EachWayOutOfAMessageBoxRunsTheRightCallbackOnce) {
    const auto choice = [](Box* box) { box->Init("title", "message", "", Box::Type::Choice, true); };
    const auto confirm = [](Box* box) { box->Init("title", "message", "", Box::Type::Confirm, true); };
    const auto reconnect = [](Box* box) { box->Reconnectiong(); };
    const auto bothAct = [](Box* box) {
        box->Init("title", "message", "", Box::Type::Choice, true);
        box->exitsAnswerNeither();
    };
    const auto back = [](Box*) { AndroidBackButton::press(); };
    const auto background = [](Box* box) { box->top()->OnClickBackground(); };
    const auto closeButton = [](Box* box) { box->top()->OnClickClose(); };
    const auto doubleTap = [](Box* box) { box->OnClickYes(), box->OnClickYes(); };
    const auto closeThenYes = [](Box* box) { box->top()->OnClickClose(), box->OnClickYes(); };

    const std::tuple<void (*)(Box*), void (*)(Box*), const char*> cases[] = {
        {choice, back, "no"},           {choice, background, "no"},  {choice, closeButton, "no"},
        {choice, doubleTap, "yes"},     {confirm, back, ""},         {confirm, background, ""},
        {confirm, closeButton, ""},     {confirm, doubleTap, "yes"}, {reconnect, back, "yes"},
        {reconnect, background, "yes"}, {bothAct, back, ""},         {bothAct, background, ""},
        {bothAct, closeButton, ""},     {bothAct, doubleTap, "yes"}, {confirm, closeThenYes, ""},
        {bothAct, closeThenYes, ""},
    };
    for (int row = 0; const auto& [fill, leave, expected] : cases) {
        SCOPED_TRACE(row++);
        QString ran;
        Box* box = Box::Create();
        fill(box);
        box->OnYesCallBack = {&owner, [&] { ran += "yes"; }};
        box->OnNoCallBack = {&owner, [&] { ran += "no"; }};
        leave(box);
        step();
        EXPECT_EQ(ran, expected);
        ASSERT_EQ(open(), "");
    }
}

// The second touch of a double tap on what opened a box lands beside it, and is no answer to it; a tap beside it
// elsewhere, or a moment later, is.
TEST_F(Popups, ATapBesideABoxAnswersItUnlessItIsTheSecondOfADoubleTap) {
    PopupBaseManager::Instance(); // which hears the presses from now on
    struct Case {
        const char* second;
        QPointF where;
        double after;
        bool answers;
    };
    const Case cases[] = {{"on the same spot at once", {100, 100}, 0.1, false},
                          {"elsewhere at once", {400, 100}, 0.1, true},
                          {"on the same spot a moment later", {100, 100}, 1, true}};
    for (const Case& tap : cases) {
        SCOPED_TRACE(tap.second);
        press({100, 100});
        Box* box = Box::Create();
        box->Init("title", "message", "", Box::Type::Choice, true);
        QString ran;
        box->OnNoCallBack = {&owner, [&] { ran += "no"; }};
        step(tap.after);
        press(tap.where);
        box->top()->OnClickBackground();
        step();
        EXPECT_EQ(ran, tap.answers ? "no" : "");
        EXPECT_EQ(open(), tap.answers ? "" : "Popup_UGUI_MessageBox");
        if (!tap.answers)
            closeFront();
    }
}

// Brought forward by a tap, a popup counts from that tap: the double tap's second touch, beside it, does not close it.
TEST_F(Popups, APopupBroughtForwardByATapIsNotClosedByThatDoubleTapsSecond) {
    PopupBaseManager::Instance();
    auto* first = PopupCreator::CreatePopup<First>();
    QString ran;
    first->top()->SetClickClose({&owner, [&] { ran += "closed"; }}, true);
    PopupCreator::CreatePopup<Second>();
    step(1);
    press({300, 300});
    EXPECT_EQ(PopupCreator::CreatePopup<First>(), first); // the tap brings it forward
    step(0.1);
    press({300, 300});
    first->top()->OnClickBackground();
    EXPECT_EQ(ran, "");
    step(1);
    press({300, 300});
    first->top()->OnClickBackground();
    EXPECT_EQ(ran, "closed") << "a tap beside it a moment later";
}

// Where the learner stands when a list's late answer comes, by what happened since it was asked for.
TEST_F(Popups, AnAnswerFindsTheLearnerGoneOnOnlyToAScreenTheyOpenedSinceTheAsk) {
    const auto press = [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QCoreApplication::sendEvent(&owner, &key);
    };
    const auto openSecond = [] { PopupCreator::CreatePopup<Second>(); };
    struct Case {
        const char* since;
        std::vector<std::function<void()>> steps;
        bool left;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"a press alone", {press}, false},
        {"a screen that opened by itself", {openSecond}, false},
        {"a press, then a screen", {press, openSecond}, true},
        {"a screen that opened by itself, then a press on it", {openSecond, press}, false},
        {"a press, then a screen from the queue of notices",
         {press, [] { PopupCreator::CreateSequencePopup<Second>(); }},
         false},
        {"a press, a screen, then one by itself over it",
         {press, [] { PopupCreator::CreatePopup<Third>(); }, openSecond},
         true},
        {"a screen that opened by itself, a press, then another screen",
         {openSecond, press, [] { PopupCreator::CreatePopup<Third>(); }},
         true},
    };
    for (const Case& c : cases) {
        PopupCreator::CreatePopup<First>();
        const AskedFrom asked;
        for (const auto& step : c.steps)
            step();
        EXPECT_EQ(asked.isLeft(), c.left) << c.since;
        PopupBaseManager::ClearAllImmediate();
    }
}

// An answer asked for from a screen finds the learner gone once that screen goes, as they go back from it, though
// nothing opened since.
TEST_F(Popups, AnAnswerAskedFromAScreenFindsTheLearnerGoneOnceThatScreenCloses) {
    for (const bool atOnce : {false, true}) {
        First* first = PopupCreator::CreatePopup<First>();
        const AskedFrom asked(first);
        PopupCreator::CreatePopup<Second>();
        EXPECT_FALSE(asked.isLeft()) << "a screen that came by itself over it";
        atOnce ? first->closeImmediately() : first->close();
        EXPECT_TRUE(asked.isLeft()) << (atOnce ? "gone" : "closing");
        PopupBaseManager::ClearAllImmediate();
    }
    // A screen that is not there to name, as a part asked from outside any, leaves the plain form.
    const AskedFrom unnamed(nullptr);
    EXPECT_FALSE(unnamed.isLeft()) << "no screen named";
}

// A load under way counts as leaving the scene already: the loading screen and a frame pass before the scene changes,
// and an answer in between would open over what is about to go.
TEST_F(Popups, AnAnswerFindsTheLearnerGoneOnOnceALoadHasStartedBeforeTheSceneChanges) {
    Engine::scenes().add<Scene>("Building");
    Engine::scenes().LoadScene("Building");
    step();
    const AskedFrom asked;
    const AskedFrom fromScreen(PopupCreator::CreatePopup<First>());
    EXPECT_FALSE(asked.isSceneLeft());
    Engine::scenes().markLoadStarted();
    EXPECT_TRUE(asked.isSceneLeft());
    EXPECT_TRUE(asked.isLeft());
    EXPECT_TRUE(fromScreen.isLeft()) << "though the screen it was asked from is still open";
    EXPECT_FALSE(AskedFrom().isSceneLeft()) << "asked once the load had started";
}

} // namespace

#include "PopupTest.moc"

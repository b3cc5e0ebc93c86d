/*
 * Checks avatars from the item list down to the painted pixels. Most tests dress the fixture's
 * controller through wear or tryOn and read the resulting look, or send it a trigger, advance the
 * game's clock with step and read the animator. The later ones cover the accessory bits, the
 * patrol and the QML views. The last test replaces the painter that the pool's threads use, so it
 * has to put shared state back before it ends.
 */
#include "avatar/MixAvatarController.h"
#include "avatar/behaviours/AvatarPatrol.h"
#include "avatar/model3d/AvatarItemUtil.h"
#include "avatar/model3d/AvatarModel.h"
#include "avatar/rig/AvatarSprites.h"
#include "content/PictureItem.h"
#include "core/Random.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"
#include "tables/BuiltInTables.h"

#include <QDeadlineTimer>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Bob = 10010002, Curly = 10010004, Tee = 10020001, Hoodie = 10020003, Jeans = 10030001, Shorts = 10030003,
              Overalls = 10050002, Glasses = 10070002, BearHood = 10080021, GraduationCap = 10080024, Scarf = 10100001,
              RedDye = 10400007, BlueDye = 10400008;
constexpr int Costume = 10700000;

class Avatars : public EngineTest {
protected:
    // The account wears Curly, Hoodie and Shorts. Tests recognise these when a garment that
    // covered them gives way, so changing them changes what those tests expect.
    Avatars() {
        TableManager::readBuiltInTables();
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(ThPacket::Login::AccountDataAck{
            .memberItem = MemberItem{.userGUID = QByteArray(12, 1), .equipItems = QList{Curly, Hoodie, Shorts}}}));
    }

    // Index -1 asks for the figure that is dressed in parts, and the last -1 stands where a test
    // of effects passes an effect's index.
    AvatarLook wear(const QList<int>& items) {
        mix.SetAvatarWithItem(-1, items, -1);
        return mix.figure()->look();
    }

    // Goes to newAvatar directly, so a test calls wear first, which sets up the figure dressed in
    // parts.
    AvatarLook tryOn(int item) {
        mix.newAvatar->SetParts(false, QList{item});
        return mix.figure()->look();
    }

    // Joins the layers of several pieces into one address over the whole canvas, so that a single
    // painting at half size shows the figure. The tail, the back hair and the arms are left out,
    // so items that differ only there would look the same.
    static QImage picture(const AvatarFigure& figure) {
        QStringList layers{"0,0,240,360"};
        for (const char* piece : {"rightLeg", "body", "head", "eyes", "mouth", "hair"})
            layers += figure.pieces()[piece].toString();
        return AvatarSprites::paint(layers.join(AvatarSprites::Separator), {120, 180}).image;
    }

    AvatarAnimator& animator() { return *mix.figure()->animator(); }

    MixAvatarController mix;
};

TEST_F(Avatars, EveryItemOfTheTableLooksDifferent) {
    QList<QImage> seen;
    for (const ItemInfoPtr& item : ItemTable::All()) {
        const ItemCategory category = item->ItemCategory();
        if (!QList{ItemCategory::Parts, ItemCategory::Dye, ItemCategory::Disguise}.contains(category))
            continue;
        // A new controller for each item, since a reused one can keep parts of its former outfit.
        MixAvatarController avatar;
        // A disguise is worn through the avatar index, the other categories through the list of
        // items.
        avatar.SetAvatarWithItem(category == ItemCategory::Disguise ? item->Index : -1, {item->Index}, -1);
        if (category == ItemCategory::Parts && item->ItemKind() != ItemKind::Skin)
            EXPECT_THAT(QVariant(avatar.figure()->pieces().values()).toStringList().join(' ').toStdString(),
                        HasSubstr(item->Sprite.toStdString()));
        // The picture is compared with all the earlier ones, across categories too, so a dye that
        // paints like some other item fails as well.
        EXPECT_FALSE(seen.contains(picture(*avatar.figure()))) << item->Index;
        seen.append(picture(*avatar.figure()));
    }
    // Both ends count: 2001 to 2012 and 6000 to 6010 make 23 indices that need a row in the table
    // of characters.
    for (const auto [first, last] : {std::pair(2001, 2012), std::pair(6000, 6010)}) {
        for (int index = first; index <= last; ++index)
            EXPECT_TRUE(AvatarCharacters::look(index)) << index;
    }
}

TEST_F(Avatars, TheLastDyeColoursTheHairWhereverItStands) {
    // Blue wins as the later of two dyes, though both stand before the hair. The next line has the
    // dye after the hair and looks at the back hair, and the third shows Bob's own colour without
    // a dye.
    EXPECT_EQ(wear({RedDye, BlueDye, Bob}).hair.tint, QColor("#5B8DEF"));
    EXPECT_EQ(wear({Bob, RedDye}).hairBack.tint, QColor("#D1493F"));
    EXPECT_EQ(wear({Bob}).hair.tint, QColor("#7A4A2B"));
}

TEST_F(Avatars, AOnePieceCoversTopAndBottomUntilOneIsTriedOn) {
    // The one-piece comes first in the list and still covers the tee and jeans that follow it.
    const AvatarLook covered = wear({Overalls, Tee, Jeans});
    EXPECT_EQ(covered.top.label, "OnePiece_Overalls");
    EXPECT_EQ(covered.leftPants.label, "OnePiece_Overalls_L");

    // Trying on a top ends the one-piece, and the legs then show the account's Shorts, not the
    // Jeans from the list. In the same way, trying on Jeans brings back the Hoodie.
    EXPECT_EQ(tryOn(Tee).rightPants, (AvatarSprite{"Bottom_Shorts_R", QColor("#D9B382")}));
    wear({Overalls});
    EXPECT_EQ(tryOn(Jeans).leftSleeve.label, "Top_Hoodie");
}

TEST_F(Avatars, AHoodAndHairGiveWayToEachOther) {
    // Worn together, the hood hides the hair in either order. Tried on one after the other, the
    // newer of the two wins.
    for (const QList<int>& items : {QList{Bob, BearHood}, QList{BearHood, Bob}}) {
        const AvatarLook look = wear(items);
        EXPECT_EQ(look.hair.label, "");
        EXPECT_EQ(look.hairAccessory.label, "HairAccessory_BearHood");
    }
    EXPECT_EQ(tryOn(Bob).hairAccessory.label, "");
    EXPECT_EQ(tryOn(BearHood).hairBack.label, "");

    mix.TakeOffAccessory(ItemKind::HairAccessory);
    // The hair that returns is the account's Curly, not the Bob that was tried on before the hood.
    EXPECT_EQ(mix.figure()->look().hair.label, "Hair_Curly");
    EXPECT_EQ(mix.figure()->look().hairAccessory.label, "");
}

TEST_F(Avatars, TheTutorialAllowsOnlyTheGraduationCap) {
    TutorialController::Instance().playTutorial = true;
    const AvatarLook look = wear({Bob, Glasses, Scarf, BearHood});
    // Joining the three labels checks at once that the glasses, the scarf and the hood were all
    // refused.
    EXPECT_EQ(look.faceAccessory.label + look.necklace.label + look.hairAccessory.label, "");
    EXPECT_EQ(tryOn(GraduationCap).hairAccessory.label, "HairAccessory_GraduationCap");
}

TEST_F(Avatars, AReusedAvatarIsUndressedUnlessTheListHasNoParts) {
    wear({Bob, Glasses});
    // Neither index in this list counts as a part, so the outfit stays as it was.
    EXPECT_EQ(wear({10200001, 42}).hair.label, "Hair_Bob");
    const AvatarLook look = wear({Tee});
    // The Tee is a part, so the old outfit goes first. The hair becomes the plain default, not the
    // account's Curly.
    EXPECT_EQ(look.hair.label, "Hair_01");
    EXPECT_EQ(look.faceAccessory.label, "");
}

TEST_F(Avatars, TheIndexPicksTheKindAndWhatIsKept) {
    // The size is set before there is a figure and has to reach the ones made later.
    mix.SetScaleAndDirection(80, false);
    mix.SetAvatarWithItem(Costume + 6001, {}, -1);
    const QPointer<AvatarFigure> fox = mix.figure();
    EXPECT_EQ(fox->localScale(), QVector3D(-80, 80, 80));
    // 10706001 and 6001 name the same character, so the figure must be kept, not made anew.
    mix.SetAvatarWithItem(6001, {}, -1);
    EXPECT_EQ(mix.figure(), fox);

    wear({Bob});
    // The check comes after a step, so that a deletion put off to the event loop has had its turn.
    // The QPointer turns null once the figure is gone.
    step();
    EXPECT_FALSE(fox);
    const QPointer<AvatarFigure> parts = mix.figure();

    mix.SetAvatarWithItem(Costume + 1002, {}, -1);
    mix.SetDirection(true);
    EXPECT_EQ(mix.figure(), mix.avatar);
    // This kind shows a size of 80 as 72, nine tenths of it. All three values are positive because
    // it now faces left.
    EXPECT_EQ(mix.figure()->localScale(), QVector3D(72, 72, 72));
    // Unlike the fox, the figure dressed in parts is only hidden, and wear brings the same object
    // back below.
    EXPECT_FALSE(parts->isActive());

    wear({});
    EXPECT_EQ(mix.figure(), parts);
    mix.PlayAnimation(MixAvatarController::AnimationType::Exam_Pass);
    EXPECT_EQ(animator().clipName(), "Victory");
    mix.Hide();
    EXPECT_FALSE(mix.figure());
}

TEST_F(Avatars, EffectZeroTakesTheEffectOffEveryKind) {
    for (const int index : {-1, 6000, 1001}) {
        const auto effectAfter = [&](int vfxIndex) {
            mix.SetAvatarWithItem(index, {}, vfxIndex);
            return mix.figure()->effect();
        };
        EXPECT_EQ(effectAfter(2), "AvatarVFX/Hearts");
        // The figure dressed in parts takes the new effect, as replaceEffect does; the other two
        // kinds keep the one they have, as offerEffect does. The 0 that follows also leaves the
        // next kind to start without an effect.
        EXPECT_EQ(effectAfter(3), index == -1 ? "AvatarVFX/Flame" : "AvatarVFX/Hearts");
        EXPECT_EQ(effectAfter(0), "");
    }
}

TEST_F(Avatars, FollowsWhatTheLearnerWears) {
    mix.followLearner();
    EXPECT_EQ(mix.figure()->look().hair.label, "Hair_Curly");
    // No second call to followLearner: the figure has to change through the account alone.
    MyAccount::SetAvatarIndex(Costume + 6000);
    EXPECT_EQ(mix.figure()->look().head, "Owl");
}

TEST_F(Avatars, MovesForEveryTriggerAndIdleEndsIt) {
    QStringList triggers{"NPC",     "RunFast", "Attack",    "Listening", "Answering", "Wrong",
                         "Correct", "Winning", "LipSyncOn", "Speaking",  "Losing"};
    // Reading the names from the enums means that a new animation is tested as soon as it is
    // added. One that has no clip would leave the pose at rest and fail.
    for (const QMetaEnum& names : {QMetaEnum::fromType<NewAvatarController::AnimationType>(),
                                   QMetaEnum::fromType<AvatarBase::AnimationType>()}) {
        for (int i = 0; i < names.keyCount(); ++i)
            triggers += names.key(i);
    }
    // Idle is what ends the others, so it cannot be expected to leave the resting pose.
    triggers.removeAll("Idle");

    wear({});
    // An animator that nobody watches stands still, so the pose would not change without this.
    AvatarWatcher view;
    view.setAnimator(&animator());
    const QVariantMap atRest = animator().pose();
    for (const QString& trigger : std::as_const(triggers)) {
        mix.SetTrigger(trigger);
        step(0.2);
        EXPECT_NE(animator().pose(), atRest) << trigger.toStdString();
        mix.SetTrigger("Idle");
        // The pose must be exactly the resting one 0.3 seconds after Idle, so blending back may
        // take no longer than that.
        step(0.3);
        EXPECT_EQ(animator().pose(), atRest) << trigger.toStdString();
    }
}

TEST_F(Avatars, IsMostlyStillWhenIdleAndAlwaysWhenUnseen) {
    // Blinks and other idle movements depend on chance; a fixed seed makes the measured share the
    // same on each run.
    Random::seed(1);
    wear({});
    const auto movingShareOfAMinute = [&] {
        constexpr int Frames = 3600;
        int moving = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            step();
            moving += animator().isMoving();
        }
        return double(moving) / Frames;
    };
    {
        AvatarWatcher view;
        view.setAnimator(&animator());
        const double share = movingShareOfAMinute();
        RecordProperty("movingShare", std::to_string(share));
        // Above 0 shows that the figure does come to life, and below 0.2 means fewer than 720 of
        // the 3600 frames in motion.
        EXPECT_GT(share, 0);
        EXPECT_LT(share, 0.2);
        // Set while the watcher still exists, which goes at the end of this block. The second
        // minute thus starts with a walk under way, and what stops it is the lack of a watcher,
        // not the lack of a clip.
        mix.SetTrigger("Walk");
    }
    EXPECT_EQ(movingShareOfAMinute(), 0);
}

TEST_F(Avatars, ALegacyJumpLandsAndTellsItsListeners) {
    mix.SetAvatarWithItem(1001, {}, -1);
    QStringList heard;
    const auto note = [&](const QString& what) {
        // The context object is the controller, and each note adds a sign to the clip's name: plus
        // for its start, minus for its end.
        return AvatarAnimBehaviour::Listener(&mix,
                                             [&heard, what](const QString& clip, double) { heard += what + clip; });
    };
    for (const auto clip : {AvatarBase::AnimationName::Anim_Legacy_Jump, AvatarBase::AnimationName::Anim_Legacy_Land})
        mix.avatar->SetListener(int(clip), note("+"), note("-"), {});

    mix.PlayAnimation(MixAvatarController::AnimationType::Jump);
    step(1);
    // Only Jump was asked for, so Land has to follow by itself, and not before Jump has reported
    // its end.
    EXPECT_THAT(heard, ElementsAre("+Anim_Legacy_Jump", "-Anim_Legacy_Jump", "+Anim_Legacy_Land", "-Anim_Legacy_Land"));
    EXPECT_TRUE(AvatarBase::IsIdle(animator().clipName()));
    EXPECT_FALSE(AvatarBase::IsIdle("Anim_Legacy_Run"));
}

TEST_F(Avatars, TheAccessoryWordDressesTheOldAvatars) {
    constexpr int GoldCrown = 64, SilverCrownAura = 1024, BronzeCrownAura = 2048, SilverMedalAura = 16;
    mix.SetAvatarWithItem(1001, {}, -1);
    // The word is a set of bits, here 64 and 1024, together 1088. The crown takes the metal of the
    // silver aura although the gold crown's bit is set too.
    mix.avatar->SetCrownItem(GoldCrown | SilverCrownAura);
    mix.avatar->SetMedalItem(0);
    EXPECT_EQ(mix.avatar->look().crown.tint, QColor(AccessoryWord::metalOf(AccessoryWord::Grade::Silver)));
    EXPECT_EQ(mix.avatar->look().medal.label, "");
    EXPECT_THAT(mix.avatar->auras(), ElementsAre("Crown"));

    AvatarModel model;
    // A bronze aura attaches no crown to the model, and the list of items below shows no trace of
    // the attempt.
    EXPECT_FALSE(AvatarItemUtil::AttachCrown(model, BronzeCrownAura));
    AvatarItemUtil::SetItems(model, SilverCrownAura);
    EXPECT_THAT(model.items().keys(), ElementsAre("CrownAura"));
    EXPECT_EQ(model.items()["CrownAura"].texture, QUrl("qrc:/Avatar/Items/Textures/Crown_2.svg"));
    EXPECT_EQ(model.items()["CrownAura"].particleScale, 0.75f);
    // The utility gives a bare path, while the model above holds it with the qrc prefix and the
    // file's ending. Silver is number 2 for both crown and medal.
    EXPECT_EQ(AvatarItemUtil::GetTexturePathByAccessoryType(SilverMedalAura, "MedalAura"),
              "Avatar/Items/Textures/Medal_2");
}

TEST_F(Avatars, APatrolWalksAndSettlesInsideItsBox) {
    Random::seed(3);
    wear({});
    AvatarPatrol patrol;
    patrol.control = &mix;
    patrol.minX = -250;
    patrol.maxX = 250;
    patrol.minY = -45;
    patrol.Start();
    // Patrol is still off, so a second after Start the position has not moved from the origin.
    step(1);
    EXPECT_EQ(patrol.position(), QPointF());

    patrol.patrol = true;
    patrol.Start();
    QSet<QString> clips;
    // 600 steps of 0.1 seconds make a minute, long enough to see both walking and standing.
    for (int i = 0; i < 600; ++i) {
        const QPointF before = patrol.position();
        step(0.1);
        clips += animator().clipName();
        // 3.6 in a tenth of a second allows 36 units a second, so a jump to a new place fails at
        // once.
        ASSERT_LE(std::abs(patrol.position().x() - before.x()), 3.6);
        // The rectangle is a corner and a size: x runs from -250 to 250 and y from -45 to 70.
        ASSERT_TRUE(QRectF(-250, -45, 500, 115).contains(patrol.position()));
    }
    EXPECT_EQ(clips, (QSet<QString>{"Walk", "Idle"}));
}

TEST_F(Avatars, AnAvatarMakesAControllerOnlyWhenHandedNone) {
    QQmlComponent component(&Engine::views().qmlEngine());
    component.setData(R"(
import QtQuick
import Lumora.Avatar
Item {
    property MixAvatarController handed
    Avatar { objectName: "handed"; control: parent.handed }
    Avatar { objectName: "own"; character: "Mia" }
}
)",
                      QUrl("qrc:/AvatarOwnTest.qml"));
    // Creation happens in two halves so that the controller can be handed over before the
    // components complete. Completed at once, the first avatar would find no controller and make
    // its own.
    std::unique_ptr<QObject> root(component.beginCreate(Engine::views().qmlEngine().rootContext()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setProperty("handed", QVariant::fromValue(&mix));
    component.completeCreate();

    auto* handed = root->findChild<QQuickItem*>("handed");
    auto* own = root->findChild<QQuickItem*>("own");
    ASSERT_TRUE(handed && own);
    EXPECT_TRUE(handed->findChildren<MixAvatarController*>().isEmpty());
    EXPECT_EQ(handed->property("inUse").value<MixAvatarController*>(), &mix);
    const QList<MixAvatarController*> made = own->findChildren<MixAvatarController*>();
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(own->property("inUse").value<MixAvatarController*>(), made.first());
    EXPECT_TRUE(made.first()->figure()) << "dressed as the character";
}

// The body is painted last: until it has been, the figure shows its old look whole, and then its new one whole. A
// piece that cannot be painted holds up the others no longer.
TEST_F(Avatars, ANewLookIsShownWholeOnceEveryPieceHasBeenPainted) {
    Random::seed(1);
    wear({Curly, Hoodie, Shorts});
    // These are static so that the painter can use them on the pool's threads without capturing
    // them. The flag is atomic because the test's thread sets it while others may read it.
    static QSemaphore bodyMayPaint;
    static std::atomic<bool> bodyFails = false;
    const auto paint = &AvatarSprites::paint;
    // The body is known by the area that starts its address, whatever it wears. A change to that
    // area in the rig has to be made here too, or the painter would hold back nothing.
    const QString body = "52,176,136,160;";
    DownloadRawTexture::AddPainter("avatar", [paint, body](const QString& name, QSize drawn) {
        if (!name.startsWith(body))
            return paint(name, drawn);
        if (bodyFails)
            return PaintedPicture{};
        if (!bodyMayPaint.tryAcquire(1, 5000)) // Not for ever, should the test fail.
            return PaintedPicture{};
        return paint(name, drawn);
    });
    // The body's painting holds a thread of the pool while the others are painted, on a machine of one core too.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(std::max(threads, 4));
    // The next test finds the painter, the pool and no painting still waiting, as they were.
    const auto restore = qScopeGuard([paint, &pool, threads] {
        DownloadRawTexture::AddPainter("avatar", paint);
        bodyMayPaint.release(16); // For a painting that still waits.
        pool.waitForDone();
        pool.setMaxThreadCount(threads);
        bodyMayPaint.acquire(bodyMayPaint.available());
        bodyFails = false;
    });
    QQuickWindow window;
    window.resize(240, 360);
    QQmlComponent component(&Engine::views().qmlEngine());
    component.setData("import Lumora.Avatar\nAvatarRig { width: 240; height: 360 }", QUrl("qrc:/AvatarRigTest.qml"));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{"figure", QVariant::fromValue(mix.figure())}, {"parent", QVariant::fromValue(window.contentItem())}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    const QList<PictureItem*> pieces = root->findChildren<PictureItem*>();
    // With false, the body is passed over, so the answer says whether all the other pieces are
    // done.
    const auto painted = [&](bool withBody) {
        return std::ranges::none_of(pieces, [&](PictureItem* piece) {
            const bool isBody = piece->property("resource").toString().contains(body);
            return (withBody || !isBody) && static_cast<DownloadRawTexture*>(piece->image())->IsReadingResource();
        });
    };
    // One permit lets through exactly one painting of the body, that of the first look. The second
    // look then finds none and waits.
    bodyMayPaint.release();
    ASSERT_TRUE(stepUntil([&] { return painted(true); }));
    step();
    const QImage old = window.grabWindow();

    wear({Bob, Tee, Jeans});
    // The body's painting waits; the others are painted meanwhile in real time, the game's clock standing still, so
    // that the longest hold cannot end first however busy the machine.
    const QDeadlineTimer patience(std::chrono::seconds(10));
    while (!painted(false) && !patience.hasExpired()) {
        // Delivers the finished paintings to the items without a step, which would advance the
        // clock.
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    ASSERT_TRUE(painted(false));
    // If the body were done already, the comparison below would not show that the old look is
    // held.
    ASSERT_FALSE(painted(true)) << "the body waits";
    QCoreApplication::processEvents();
    EXPECT_EQ(window.grabWindow(), old) << "new hair and legs with the old body";
    bodyMayPaint.release();
    ASSERT_TRUE(stepUntil([&] { return painted(true); }));
    step();
    const QImage made = window.grabWindow();
    EXPECT_NE(made, old);

    // A body that the table does not have, so that it is painted, and fails; well within the longest hold.
    SharedTextureController::DestroyAll();
    bodyFails = true;
    wear({Curly, Hoodie, Shorts});
    // Any change from the second look is enough: the pieces that could be painted must appear
    // within 0.25 seconds, although the body never will.
    EXPECT_TRUE(stepUntil([&] { return window.grabWindow() != made; }, 0.25)) << "held up by the body";
}

} // namespace

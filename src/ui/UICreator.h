#pragma once

#include <QObject>
#include <QVariantMap>

class QQuickItem;

/// Makes an element by name, for the few that code places itself; most are declared in their screen's view. An
/// element is the QML file of that name in any folder, so its name alone finds it.
namespace UICreator {
Q_NAMESPACE

// clang-format off
enum class UIType {
    None, Feed_Study, Feed_Library, Feed_Friends, Feed_Quiz, Feed_Quest, TopUI, BottomUI, PopupTopUI, T_Combo,
    BT_Chunk, BT_Unscramble, NotificationsBadege1, T_HudMessage, CommentItem, MemberListItem, UserTotalStudyProgress,
    Street, ReportCardCategory, ReportCardData, ItemShopItem, NickName, CorrectEffect, OXEffect, Fade, Card,
    TG_SpellingExample, TG_Example, TG_VerticalExample, Word, WordLarge, LanguageItem, BT_Purchase,
    Item_Building = 34, BT_Present, ShopItem, BattleShopItem, BattleBot, IncorrectChunkExplanationItem, GuideMask,
    TutoTextBox, ExamQuestion, GuideTextBox, GuideTextBox_1, GuideBackground, GuideNiloTextBox, GuideHighlight,
    SelectCourseItem, ExamQuestion_Word, TG_ConversationStep, ChallengeGrade, ExamQuestion_Listening, PhonemeGroup,
    TG_Interest, Guide_First, Guide_CreateAvatar, Guide_StudyRoom, Guide_Study_01, Guide_Study_02, Guide_Study_03,
    Guide_Check, Guide_SpeakingStart, Guide_SpeakingCheck, Guide_ChallengeStart, Guide_Challenge,
    Guide_ChallengeResult, Guide_SpeakingCheck_Jyr, SpeakingButtonGroup, PronounBubble_L, PronounBubble_R,
    ChunkBubble_L, ChunkBubble_R, MissionItem, Item, Guide_SpeakingResult_1, Guide_SpeakingResult_2, Guide_First_New,
    SevenPlanQuestItem, Guide_Study_01_NoCount, CourseGroup, Rating_Stars, Rating_Input, Guide_CourseList,
    ExamQuestion_Voca, Guide_VocaNativeMultipleChoice, Feed_NewChallenge, NewChallengeGroup, NewChallengerListItem,
    Guide_SpellingOnlyVoca, Guide_SpeakingStartOnlyVoca,
};
// clang-format on
Q_ENUM_NS(UIType)

enum class ParticleType { PumpingStarParticle, ReleaseLock };
Q_ENUM_NS(ParticleType)

/// The new element, owned by `parent`; null, with a warning, if there is none of that name.
QQuickItem* Create(QQuickItem* parent, const QString& name, const QVariantMap& properties = {});
QQuickItem* Create(UIType type, QQuickItem* parent, const QVariantMap& properties = {});

/// A ParticleScheduler in the middle of `parent`. It removes itself when its particles have died out.
QQuickItem* Create(ParticleType type, QQuickItem* parent);

QQuickItem* CreateAvatar(int avatarIndex, QQuickItem* parent);

} // namespace UICreator

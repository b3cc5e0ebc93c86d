#pragma once

#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

#include <QPointer>
#include <QRectF>

/// The guide character's talk: one frame that marks a part of the screen, and a line that is typed out beside it.
class Popup_UGUI_TutorialTemplate : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_TutorialTemplate> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int frame MEMBER m_frame NOTIFY changed)
    Q_PROPERTY(bool armed MEMBER m_isArmed NOTIFY changed)
    Q_PROPERTY(bool dimmed MEMBER m_isDimmed NOTIFY changed)
    Q_PROPERTY(QString target MEMBER m_target NOTIFY changed)
    /// What the frame over the target adds to its width and its height.
    Q_PROPERTY(int targetMargin MEMBER m_targetMargin NOTIFY changed)
    Q_PROPERTY(int customType MEMBER m_customType NOTIFY changed)
    Q_PROPERTY(QRectF customRect MEMBER m_customRect NOTIFY changed)
    Q_PROPERTY(bool handShown MEMBER m_isHandShown NOTIFY changed)
    Q_PROPERTY(QPointF handPosition MEMBER m_handPosition NOTIFY changed)
    Q_PROPERTY(Side box MEMBER m_box NOTIFY changed)
    Q_PROPERTY(Side robot MEMBER m_robot NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QString typedText MEMBER m_typedText NOTIFY typed)
    Q_PROPERTY(bool tapsAccepted MEMBER m_EnableClick NOTIFY changed)
    Q_PROPERTY(QStringList choices MEMBER m_choices NOTIFY changed)
    Q_PROPERTY(bool nextShown MEMBER m_isNextShown NOTIFY changed)
    Q_PROPERTY(bool confirmShown MEMBER m_isConfirmShown NOTIFY changed)
    Q_PROPERTY(bool chunkInfoShown MEMBER m_isChunkInfoShown NOTIFY changed)
public:
    /// Up to 32 a fixed frame, of which None is the whole background; above 1000 a room of the building.
    // clang-format off
    enum class Highlight {
        None, Top, Second, Third, Fourth, Fiveth, InviteFriends_1, InviteFriends_2, StudyResult, SendCard_1, SendCard_2,
        MyInfo_1, MyInfo_2, MyInfo_3, Library_1, Library_2, Card_1, Card_2, Card_3, Card_4, Course_1, Course_2,
        Course_3, Profile, ClassRoomBootcamp, BootCamp, ChangeNickname, ClassRoomQuiz, PronounceKingNext,
        ChallengeMyTurn, ChallengeStartButton, ChallengeSpeakButton, ChallengeMyResult,
        Off = 999, OffTop,
        StudyRoom, ReviewRoom, BattleRoom, ManageFriendsRoom, FriendRoom, ZentorRoom, QELPTRoom, QuizRoom, QuestRoom,
        NewChallengeRoom,
    };
    // clang-format on
    Q_ENUM(Highlight)
    enum class Info { None, Chunk };
    Q_ENUM(Info)
    enum class ButtonType { Next, Confirm };
    enum class CustomHighlightType { R40, R80, Box, R40Notch };
    Q_ENUM(CustomHighlightType)
    enum class StringArgsType { CourseName, QuizCount, CurrentSevenDays = 999 };
    enum class Side { Neither, Above, Below };
    Q_ENUM(Side)

    /// A frame that the caller places. Anchors and pivot are fractions, and y points up. Along an axis on which the
    /// anchors differ the frame stretches, and `position` and `size` are its near and its far inset.
    struct CustomFrame {
        CustomHighlightType type = CustomHighlightType::R40;
        /// An object name. The frame then moves there, and keeps `size` if it has one; else it fits the object.
        QString target;
        QPointF anchorsMin{0.5, 0.5};
        QPointF anchorsMax{0.5, 0.5};
        QPointF pivot{0.5, 0.5};
        QPointF position;
        QSizeF size;
        bool showHand = false;
        QPointF handPos;
    };

    /// Runs on every tap that is accepted.
    Callback<> OnNext;
    /// Gets the chosen button's index.
    Callback<int> OnButton;
    Highlight highlightType = Highlight::None;
    /// Who opened the talk last: the guide whose step says its line, or the part of home that says one of its own;
    /// null for a talk that none of them opened.
    QPointer<const QObject> openedBy;

    /// Who says a line: a guide's step, or a part of home that says one of its own.
    enum class Speaker { Home, Guide };
    /// Opens the talk, or brings the open one to the front, for `owner`. A guide that ends puts the talk away only if
    /// it is its own (`TalkOf`).
    static Popup_UGUI_TutorialTemplate* OpenFor(const QObject* owner, Speaker speaker = Speaker::Home);
    /// The open talk if that guide opened it last, or nobody did; none if another guide, begun meanwhile, or one of
    /// home's own lines has opened it, which a guide that ends leaves alone.
    static Popup_UGUI_TutorialTemplate* TalkOf(const QObject* guide);
    /// As a guide ends: closes its talk (`TalkOf`), leaves one of home's own lines open, and, unless another guide
    /// talks, at home gives touches back.
    static void CloseAsGuideEnds(const QObject* guide);

    /// Says the lines one after another, then closes.
    void InitSimpleTalk(const QStringList& texts, bool isShowBackground, bool forceTop);
    void SetHighlight(Highlight type, const QString& description);
    void SetCustomHighlight(const CustomFrame& frame, const QString& description, bool isBottomText);
    /// Without texts, the Next button takes the choices' place; without a description, the line said last stays.
    void SetResearchButtons(const QStringList& texts, const QString& description);
    void SetButton(ButtonType type);
    void SetInfo(Info info);

    /// Lays the fixed frame over the item of that name, wherever that has scrolled to, grown by the margin in width
    /// and in height.
    void fitFrameTo(const QString& target, int margin = 0);
    /// Leaves the background undimmed, for a talk beside a GuideMask.
    void clearBackground();

    Q_INVOKABLE void OnClickNext();
    Q_INVOKABLE void OnClickButton(int index);

    bool blocksBackKey() const override { return isActive(); }

signals:
    void changed();
    void typed();

private:
    static constexpr int NoFrame = -1;

    void InitInstance() override;

    Highlight pointAtRoom(Highlight room);
    void showFrame(int frame);
    void SetDescription(Highlight type, const QString& text, bool forceTop);
    Routine SetText();

    int m_frame = NoFrame;
    int m_customType = NoFrame;
    bool m_isArmed = false;
    bool m_isDimmed = true;
    QString m_target;
    int m_targetMargin = 0;
    QRectF m_customRect;
    bool m_isHandShown = false;
    QPointF m_handPosition;

    Side m_box = Side::Neither;
    Side m_robot = Side::Neither;
    QString m_text;
    QString m_typedText;
    Routine m_typing;
    bool m_EnableClick = false;

    QStringList m_choices;
    bool m_isNextShown = false;
    bool m_isConfirmShown = false;
    bool m_isChunkInfoShown = false;

    bool m_isSimpleTalkMode = false;
    Speaker m_speaker = Speaker::Home;
    QStringList m_linesToCome;
    bool m_ForceTop = false;
};

#pragma once

#include "core/Port.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

enum class ShopType;

namespace Shortage {
Q_NAMESPACE

/// What a learner who has run out of gold keys was trying to pay for.
enum class NotEnoughType {
    None,
    VocaJumpChallenge,
    VocaJumpRetry,
    OXChallenge,
    OXRetry,
    ChallengeSpeaking,
    ChallengeSpeakingRetry,
    ContentsReset,
    FriendsRoomAutoTurn,
    Hint,
    Repeat,
    ComboRevival,
    CreateStudyGroup,
    CheckWrong,
};
Q_ENUM_NS(NotEnoughType)

} // namespace Shortage

using NotEnoughType = Shortage::NotEnoughType;

/// The shop where gold keys are bought.
class GoodsShopEntry : public Port<GoodsShopEntry> {
public:
    virtual void GetGoldKey(ShopType) { notAvailable(); }
    virtual void GetGoldKey(NotEnoughType) { notAvailable(); }
};

/// Where the shared dialogs report what the learner did.
class DialogAnalytics : public Port<DialogAnalytics> {
public:
    virtual void logUserAction(const QString& /*event*/) {}
};

/// The one message box: a title, a message, a description and one of four button layouts.
///
///     auto* box = Popup_UGUI_MessageBox::Create();
///     box->Init(StringTable::GetString(Popup_UGUI_MessageBox::QuitQuestion), {}, Popup_UGUI_MessageBox::Type::Choice);
///     box->OnYesCallBack = {this, &Lesson::leave};
class Popup_UGUI_MessageBox : public PopupBaseImpl, public NonSingletonPopupBase<Popup_UGUI_MessageBox> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(Type type MEMBER m_type NOTIFY changed)
    Q_PROPERTY(QString yesText MEMBER m_yesText NOTIFY changed)
    Q_PROPERTY(QString noText MEMBER m_noText NOTIFY changed)
    Q_PROPERTY(QString goldKeyText MEMBER m_goldKeyText NOTIFY changed)
    Q_PROPERTY(QString writtenMessage MEMBER m_writtenMessage NOTIFY changed)
public:
    /// The key of the text that asks whether to quit, or to leave what is under way.
    static constexpr int QuitQuestion = 3021;

    enum class Type { Choice, Choice_Red, Confirm, GoldKey };
    Q_ENUM(Type)

    Callback<> OnYesCallBack;
    Callback<> OnNoCallBack;

    static Popup_UGUI_MessageBox* Create();

    void Init(const QString& message, const QString& description, Type type);
    void Init(const QString& title, const QString& message, const QString& description, Type type,
              bool showCloseButton);
    void Init(const QString& title, const QString& message, const QString& description, Type type,
              const QString& okButtonText, bool showCloseButton);
    void Init(const QString& title, const QString& message, const QString& description, Type type,
              const QString& yesButtonText, const QString& noButtonText, bool showCloseButton);
    /// The form that confirms a purchase.
    void Init(const QString& title, const QString& message, const QString& description);

    void SetButton(Type type, const QString& yesButtonText, const QString& noButtonText);
    void SetMessage(const QString& text, const QVariantList& messageArgs = {});
    void SetDescription(const QString& text, const QVariantList& descArgs = {});
    void setNoText(const QString& text);
    void setGoldKeyText(const QString& price);

    /// For a box that something waits on: the close button, the background and the back key all act as OK, and
    /// neither a change of scene nor a link to one of home's tabs closes it: closed unanswered, what waits on it
    /// would never go on. A return to the start screen, which signs in afresh, does.
    void confirmOnEveryExit();
    bool survivesSceneLoad() const override { return m_confirmsOnEveryExit; }
    /// Something waits on its answer, such as closing the game or sending again, so a screen's block of touches does
    /// not keep it from being answered.
    bool answersOverBlocks() const override { return m_confirmsOnEveryExit; }

    /// The close button, the back key and a tap on the background all act as Yes, and do nothing else. Like
    /// exitsAnswerNeither, it is called after Init, which sets the ways out anew.
    void exitsAnswerYes();
    /// For a box whose two buttons both act: the close button, the back key and a tap on the background only close
    /// it, with neither answer.
    void exitsAnswerNeither();

    Q_INVOKABLE void OnClickYes();
    Q_INVOKABLE void OnClickNo();
    /// Shows, in place of the message, rich text that is already safe to show, such as what someone wrote with its
    /// links; a link tapped goes to `OnLinkCallBack`.
    void SetWrittenMessage(const QString& richText);
    Q_INVOKABLE void OnClickLink(const QString& link);
    Callback<QString> OnLinkCallBack;
    void OnClickClose() override;

    void InitForNotEnoughRuby();
    void InitForNotEnoughGoldKey(ShopType shopType);
    void InitForNotEnoughGoldKey(NotEnoughType type);
    /// Every way out of this box and of Reconnectiong() runs `OnYesCallBack`.
    void ErrorToQuit();
    void Reconnectiong();
    void UnavailableShop();
    void IncompletedPayment();
    static Popup_UGUI_MessageBox* DoubleConnect();
    static Popup_UGUI_MessageBox* ShowBannedWords(const QString& message);
    /// For an address that nothing on this device could open: says so, shows it and offers to copy it.
    static Popup_UGUI_MessageBox* OfferToCopy(const QString& message, const QString& address);
    /// For what the server did not answer after all its tries, as a game's result: Yes runs `tryAgain`, which sends it
    /// once more; No, the back key and a tap beside it run `wayOut`. Taken away unanswered, as it goes with the screen
    /// when a lapsed session leads back to signing in again, it runs `unanswered`.
    static Popup_UGUI_MessageBox* OfferToTryAgain(const QString& title, const QString& message,
                                                  const QString& tryAgainText, const QString& wayOutText,
                                                  const Callback<>& tryAgain, const Callback<>& wayOut,
                                                  const Callback<>& unanswered = {});

signals:
    void changed();

private:
    void initNotice(const QString& title, const QString& message);
    void answer(const Callback<>& callback);

    QString m_title;
    QString m_message;
    QString m_description;
    Type m_type = Type::Confirm;
    QString m_yesText;
    QString m_noText;
    QString m_goldKeyText;
    QString m_writtenMessage;
    bool m_confirmsOnEveryExit = false;
    bool m_isAnswered = false;
};

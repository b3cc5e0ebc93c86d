#pragma once

#include "content/DownloadRawTexture.h"
#include "core/Port.h"
#include "protocol/Forward.h"

#include <QColor>

/// The popups that tell about a learner or a study group.
class ProfilePopups : public Port<ProfilePopups> {
public:
    /// Does nothing if that learner's is open.
    virtual void openUserInfo(const MemberItemPtr&) { notAvailable(); }
    /// Whose user-info popups are open, the newest last.
    virtual QList<QByteArray> openUsers() const { return {}; }
    /// Whether the learner's profile has a tab of their courses, where a course is started anew.
    virtual bool hasStudyTab() const { return false; }
    /// Asks the server about the group, and shows the answer.
    virtual void openGroupInfo(const QByteArray& /*groupGUID*/) { notAvailable(); }
};

/// The picture of a learner or a study group. A learner without a photo, or whose photo has not come, is shown as
/// their first letter. The signed-in learner's follows their profile by itself.
class Portrait : public DownloadRawTexture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QColor ground READ ground NOTIFY changed)
    Q_PROPERTY(int frame READ frame NOTIFY changed)
    /// Whether it takes taps: false where it is set to take none, or shows nobody or one of the service's own
    /// accounts, and then the tap goes through to what it lies on, such as the row of a list that it is drawn in.
    Q_PROPERTY(bool tappable READ tappable NOTIFY changed)
public:
    /// Where the portrait stands decides what a tap on the learner's own does.
    enum class Place { Elsewhere, HomeTopBar, UserInfoPopup };
    static constexpr int NoFrame = -1;

    explicit Portrait(QObject* parent = nullptr);

    Place place = Place::Elsewhere;
    /// Whether it may open the learner's or the group's popup when tapped.
    void SetCanClick(bool canClick);
    bool tappable() const;

    void SetUserPortrait(const MemberItemPtr& member, bool versionCheck = true, bool isExtension = false);
    void SetUserPortrait(const QString& nickname, const QByteArray& userGUID, int photoVersion, int exp);
    void SetGroupPortrait(const BaseStudyGroupInfoPtr& info, bool isExtension = false);
    void SetBotPortrait(int botIndex);
    /// The game's own picture, for what the service sends with no learner behind it. It takes no taps.
    void SetServicePortrait();
    void SetDefaultPortrait(const QString& name);
    void SetFrame(int userExp);
    /// Shows a built-in picture, such as npcPicture().
    void SetPhoto(const QString& path);
    /// Shows a picture that is kept nowhere yet, as a new photo on its way to the server, in place of any loading.
    void ShowPicture(const QImage& picture);

    /// Uploads a new photo of the signed-in learner.
    void SavePhoto(const QImage& photo);
    /// Deletes the photos of the learner that the phone keeps, in every size.
    static void ForgetPhotoOf(const QByteArray& userGUID);

    Q_INVOKABLE void OnClickPortrait();

    const QByteArray& GUID() const { return m_guid; }
    bool IsUser() const { return m_isUser; }
    QColor ground() const;
    int frame() const { return m_frame; }

    /// The entry of the palette that lies behind this name's letter.
    static int paletteIndex(const QString& name);
    /// The resource path of a conversation role's picture, for SetPhoto() or DownloadedImage's `resource`.
    static QString npcPicture(const QString& avatarName) { return "Portraits/portrait_NPC_" + avatarName; }

signals:
    void changed();

private:
    void showUser(const QString& nickname, const QByteArray& userGUID);
    void download(int size, std::optional<int> version);
    void followLearner();
    void tapOwn();

    QByteArray m_guid;
    QString m_name;
    MemberItemPtr m_member;
    BaseStudyGroupInfoPtr m_group;
    int m_frame = NoFrame;
    bool m_isUser = true;
    bool m_canClick = false;
};

/*
 * Shows a picture for a user, a group, a robot or the service, and decides what a tap on it does.
 * The user, group and service setters first reset the state and fall back to a colour taken from
 * the name, then load a picture over it if there is one. m_isUser and m_guid serve both the
 * download, which builds its address from them, and the tap, which chooses a popup by them.
 * SavePhoto() updates the learner's member and raises profileChanged, on which the portraits of
 * the learner set themselves up again.
 */
#include "profile/Portrait.h"

#include "avatar/NewAvatarController.h"
#include "content/DownloadCachedPath.h"
#include "content/FileCache.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/ObjectIdUtil.h"
#include "engine/Engine.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "model/UserExtensions.h"
#include "operations/User.h"
#include "profile/PhotoRegisterController.h"
#include "profile/Popup_Portrait.h"
#include "protocol/Common.h"
#include "tables/LevelUpTable.h"
#include "tables/UtilAppTables.h"
#include "ui/sound/SoundManager.h"

#include <QBuffer>

namespace {

constexpr std::array<QRgb, 22> Palette{0xE6B0AA, 0xF5B7B1, 0xD7BDE2, 0xD2B4DE, 0xAED6F1, 0xA3E4D7, 0xA9DFBF, 0xABEBC6,
                                       0xEDBB99, 0xCCD1D1, 0x808B96, 0x7B241C, 0x633974, 0x808B96, 0x1A5276, 0x117864,
                                       0x9A7D0A, 0x873600, 0x212F3C, 0x8E44AD, 0x2C3E50, 0x641E16};

/// The service's own accounts have no profile to open.
constexpr std::array SystemAccounts{"000000000000000000000001", "000000000000000000000002", "000000000000000000000003"};

constexpr int NormalSize = 100;
constexpr int EnlargedSize = 200;
constexpr int GroupFrame = 6;
constexpr int HighestRank = 8;

int sizeFor(bool isExtension) {
    return isExtension ? EnlargedSize : NormalSize;
}

void playClick() {
    SoundManager::Instance().PlaySFX("SE_ButtonClick");
}

} // namespace

Portrait::Portrait(QObject* parent) : DownloadRawTexture(parent) {
    connect(&AccountEvents::Instance(), &AccountEvents::profileChanged, this, &Portrait::followLearner);
}

void Portrait::SetUserPortrait(const MemberItemPtr& member, bool versionCheck, bool isExtension) {
    m_member = member;
    if (!member) {
        showUser({}, {});
        return;
    }
    showUser(member->nickname, member->userGUID);
    // A robot avatar returns here before the frame is set, so it keeps the NoFrame from
    // showUser().
    if (const int costume = UserExtensions::EquipedCostumeIndex(*member); UtilApp::IsBotAvatarIndex(costume)) {
        SetBotPortrait(costume);
        return;
    }
    // Without a version check the normal size is loaded whatever isExtension says; a photo version
    // of 0 loads nothing and leaves the fallback.
    if (member->photoVersion != 0 && versionCheck)
        download(sizeFor(isExtension), *member->photoVersion);
    else if (member->photoVersion != 0)
        download(NormalSize, std::nullopt);
    SetFrame(member->exp);
}

void Portrait::SetUserPortrait(const QString& nickname, const QByteArray& userGUID, int photoVersion, int exp) {
    // Without a member a tap cannot open this user's profile; it can only enlarge the picture when
    // that profile is already open.
    m_member = nullptr;
    showUser(nickname, userGUID);
    if (photoVersion != 0)
        download(NormalSize, photoVersion);
    SetFrame(exp);
}

void Portrait::showUser(const QString& nickname, const QByteArray& userGUID) {
    // Clicks are turned on again by each call, so SetCanClick(false) has to come after the
    // portrait is set.
    m_canClick = true;
    m_isUser = true;
    m_guid = userGUID;
    m_frame = NoFrame;
    SetDefaultPortrait(nickname);
}

void Portrait::SetGroupPortrait(const BaseStudyGroupInfoPtr& info, bool isExtension) {
    m_canClick = true;
    m_isUser = false;
    m_group = info;
    m_guid = info->groupGUID;
    m_frame = GroupFrame;
    SetDefaultPortrait(info->groupName);
    SetPhoto("DefaultImage/Portrait_Group");
    if (info->photoVersion != 0)
        download(sizeFor(isExtension), *info->photoVersion);
}

void Portrait::SetBotPortrait(int botIndex) {
    SetPhoto(format("BotPortrait/{0}", NewAvatarController::avatarIndexOf(botIndex)));
}

void Portrait::SetServicePortrait() {
    m_member = nullptr;
    showUser({}, {});
    SetCanClick(false);
    SetPhoto("DefaultImage/Portrait_Service");
}

void Portrait::SetPhoto(const QString& path) {
    DestroyAssetDownload();
    IsSharedTexture = true;
    // Read off the main thread: a list of groups or robots is built without decoding their picture.
    StartAsyncDownloadByResources(path);
}

void Portrait::SetDefaultPortrait(const QString& name) {
    DestroyAssetDownload();
    setTexture({});
    m_name = name;
    emit changed();
}

void Portrait::SetFrame(int userExp) {
    // Ranks 1 to 8 become frames 0 to 7; an index outside, such as 0 or 10, takes the nearest end.
    m_frame = std::clamp(LevelUpTable::GetRankIndex(userExp), 1, HighestRank) - 1;
    emit changed();
}

void Portrait::download(int size, std::optional<int> version) {
    if (m_guid.isEmpty())
        return;
    const QString id = ObjectIdUtil::ToString(m_guid);
    const QString url = format("{0}{1}/{2}/{3}.png", AppConfig::Instance().IPAdressDownload,
                               m_isUser ? "UserPhoto" : "GroupPhoto", size, id);
    // Set on each download, since SetPhoto() leaves it true, as it does for a group's placeholder
    // just before.
    IsSharedTexture = m_isUser;
    DownloadTextureSize = QSizeF(size, size);
    IsOldImageDownloaded(id, !m_isUser);
    // Only the normal size is loaded by version; the enlarged one goes without, even when a
    // version was given.
    if (version && size == NormalSize)
        StartDownload(id, url, *version);
    else
        StartDownloadWithoutVersion(id, url);
}

int Portrait::paletteIndex(const QString& name) {
    if (name.isEmpty())
        return 0;
    const auto hash = [](QChar unit) { return quint32{unit.unicode()} << 16 | unit.unicode(); };
    // The unsigned sum may wrap or turn negative as a signed number, so the remainder lies between
    // -21 and 21 and abs() makes it a valid index. For "A" each hash is 0x00410041, the sum is
    // 8519810 and the index is 2.
    return std::abs(qint32(hash(name.back()) + hash(name.front())) % int(Palette.size()));
}

QColor Portrait::ground() const {
    return QColor::fromRgb(Palette[paletteIndex(m_name)]);
}

void Portrait::ShowPicture(const QImage& picture) {
    DestroyAssetDownload();
    setTexture(picture);
}

void Portrait::SavePhoto(const QImage& photo) {
    const MemberItemPtr me = MyAccount::Member();
    QBuffer png;
    if (!me || !photo.save(&png, "PNG"))
        return;
    Packet::User::PhotoUploadNtf(png.data());
    // The new version is counted before the rest, because the cache entry, the shared texture and
    // the portraits that follow the signal must all agree on it.
    me->photoVersion += 1;
    const QString cachePath = DownloadCachedPath::MyPhotoCachedName(ObjectIdUtil::ToString(me->userGUID));
    UtilDownload::SaveCacheDownloadAsset(png.data(), cachePath, *me->photoVersion);
    SharedTextureController::AddTexture(cachePath, photo, *me->photoVersion);
    emit AccountEvents::Instance().profileChanged();
}

void Portrait::ForgetPhotoOf(const QByteArray& userGUID) {
    const QString id = ObjectIdUtil::ToString(userGUID);
    const QString folder = DownloadCachedPath::PhotoFolder(false);
    // The first place is where earlier versions kept the one size they had. The copy shared with the portraits goes
    // too, lest one made later show the photo again.
    for (const QString& size : {QString(), format("{0}/", NormalSize), format("{0}/", EnlargedSize)}) {
        const QString file = folder + size + id + ".png";
        UtilDownload::removeCachedFile(file);
        SharedTextureController::RemoveTexture(file);
    }
}

void Portrait::followLearner() {
    if (m_isUser && MyAccount::Member() && MyAccount::Util::IsMe(m_guid)) {
        // SetUserPortrait() turns clicks on, so the earlier choice is put back, as for a portrait
        // made unclickable in a popup.
        const bool canClick = m_canClick;
        SetUserPortrait(MyAccount::Member());
        SetCanClick(canClick);
    }
}

void Portrait::SetCanClick(bool canClick) {
    if (std::exchange(m_canClick, canClick) != canClick)
        emit changed();
}

bool Portrait::tappable() const {
    return m_canClick && !m_guid.isEmpty() && std::ranges::count(SystemAccounts, ObjectIdUtil::ToString(m_guid)) == 0;
}

void Portrait::OnClickPortrait() {
    if (!tappable())
        return;
    ProfilePopups& popups = ProfilePopups::get();
    if (MyAccount::Util::IsMe(m_guid)) {
        tapOwn();
    } else if (!m_isUser) {
        if (*m_group->leaderName != MyAccount::NickName())
            popups.openGroupInfo(m_guid);
    } else if (popups.openUsers().contains(m_guid)) {
        // The user's profile is open already, so the tap enlarges the picture instead of opening
        // the profile again.
        Popup_Portrait::Create(texture());
    } else if (m_member) {
        playClick();
        popups.openUserInfo(m_member);
    }
}

void Portrait::tapOwn() {
    if (!m_member)
        return;
    playClick();
    const QList<QByteArray> openUsers = ProfilePopups::get().openUsers();
    // In the building scene with no profile open, only the portrait in the home top bar goes
    // further.
    if (openUsers.isEmpty() && Engine::scenes().activeSceneName() == "Building" && place != Place::HomeTopBar)
        return;
    // A tap starts a change of photo only in the profile popup, when the learner is the last of
    // the open users; otherwise it opens the learner's profile.
    if (place == Place::UserInfoPopup && openUsers.endsWith(m_guid)) {
        PhotoRegisterController::Instance().onSavePhoto = {this, &Portrait::SavePhoto};
        PhotoRegisterController::Instance().SetPictureAlbum();
    } else {
        ProfilePopups::get().openUserInfo(m_member);
    }
}

/*
 * Builds the paths of course files, cached files and built-in pictures by joining text, without
 * touching the disk. Course addresses grow in steps: basePath names the download server's folder,
 * downloadFile puts it under the cache directory, localAddress adds the scheme and courseAddress
 * the course's folder. Photo paths start from basePath alone, and built-in pictures use none of
 * these. Settings are read at each call, so a result kept by a caller does not follow a later
 * change of them.
 */
#include "content/DownloadCachedPath.h"

#include "content/FileCache.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "tables/ContentsTable.h"

namespace {

// reviewUnit and reviewPosition both divide by this, so the unit and the place within it always
// belong together.
constexpr int CardsPerReview = 6;

QString basePath() {
    return UtilHelper::MakeCachedPathFromURL(AppConfig::Instance().IPAdressDownload);
}

// No slash is put after the base path, which is expected to end in its own.
QString downloadFile(const QString& path) {
    return UtilPath::AssetDownloadCachedDirectory() + basePath() + "Download/" + path;
}

QString localAddress(const QString& path) {
    return "file://" + downloadFile(path);
}

// Fills the pattern first and then puts the course's folder in front: card 12 with
// "CardImages/{0}.jpg" ends in "/CardImages/12.jpg" below that folder.
template <class... Args>
QString courseAddress(ContentsType course, const QString& pattern, const Args&... args) {
    return localAddress(ContentsTable::GetContentsTypeString(course) + '/' + format(pattern, args...));
}

// The card's place in its unit, from 1 to 6: card 6 gives 5 % 6 + 1 = 6, and card 7 gives 6 % 6 +
// 1 = 1. Card numbers must start at 1.
int reviewPosition(int cardIndex) {
    return (cardIndex - 1) % CardsPerReview + 1;
}

QString nameOf(CardPlayerTabType tab) {
    // The names stand in the order of CardPlayerTabType, whose value is the index; a new tab needs
    // its name at the same place. at() throws for a value beyond the list.
    static constexpr std::array Names{"CardReview", "Fre", "Pronunciation", "ThemeVoca", "Intonation", "ConfusedWords"};
    return Names.at(static_cast<size_t>(tab));
}

} // namespace

namespace DownloadCachedPath {

int reviewUnit(int cardIndex) {
    // One is taken off first so that card 6 stays in unit 1: 5 / 6 + 1 = 1, while card 7 gives 6 /
    // 6 + 1 = 2.
    return (cardIndex - 1) / CardsPerReview + 1;
}

QString CardImage(ContentsType contentsType, int cardIndex) {
    return courseAddress(contentsType, "CardImages/{0}.jpg", cardIndex);
}

QString CardImageSmall(ContentsType contentsType, int cardIndex) {
    return courseAddress(contentsType, "CardImages_Small/{0}.jpg", cardIndex);
}

QString ReviewImage(ContentsType contentsType, int unit, int cardIndex) {
    // The file is named by unit and place, not by the card's number: card 8 in unit 2 is
    // "2_2.jpg". The unit is used as given and not compared with the card.
    return courseAddress(contentsType, "ReviewImages/{0}_{1}.jpg", unit, reviewPosition(cardIndex));
}

QString Voice(ContentsType contentsType, int cardIndex) {
    return courseAddress(contentsType, "Voice/{0}.mp3", cardIndex);
}

QString DialogueVoice(ContentsType contentsType, int cardIndex) {
    return courseAddress(contentsType, "DialogueVoice/{0}.mp3", cardIndex);
}

QString ReviewVoice(ContentsType contentsType, int unit, int cardIndex) {
    return courseAddress(contentsType, "ReviewVoice/{0}_{1}.mp3", unit, reviewPosition(cardIndex));
}

QString VocaVoice(ContentsType contentsType, int cardIndex) {
    return courseAddress(contentsType, "VocaVoice/{0}.mp3", cardIndex);
}

QString FreExpression(ContentsType contentsType, int index) {
    return courseAddress(contentsType, "FreExpression/{0}.mp3", index);
}

QString GuideImage(ContentsType contentsType, const QString& name) {
    return courseAddress(contentsType, "Guide/{0}.jpg", name);
}

QString BuildingImages(ContentsType contentsType, const QString& name) {
    return courseAddress(contentsType, "Images/Building/{0}.png", name);
}

QString ChineseCardPlayerSoundContents(ContentsType contentsType, CardPlayerTabType tabType, int cardIndex) {
    // The tab's name becomes part of the folder: card 3 of the Fre tab lies at
    // "PlayerVoice/FreVoice/3.mp3".
    return courseAddress(contentsType, "PlayerVoice/{0}Voice/{1}.mp3", nameOf(tabType), cardIndex);
}

QString ChineseCardPlayerImageContents(ContentsType contentsType, CardPlayerTabType tabType, int cardIndex) {
    return courseAddress(contentsType, "PlayerImages/{0}Images/{1}.jpg", nameOf(tabType), cardIndex);
}

QString ConfusedWords(ContentsType contentsType, int index, bool isWord) {
    // A word and its sentence share an index and differ only in the folder.
    return courseAddress(contentsType, isWord ? "ConfusedWordsVoice/{0}.mp3" : "ConfusedWordsSentenceVoice/{0}.mp3",
                         index);
}

QString Font(const QString& name) {
    return localAddress(format("Font/{0}.ttf", name));
}

QString AppGuideImages(const QString& name) {
    // The folder follows the country setting, whereas StringData follows the language of the
    // interface.
    return localAddress(format("Images/AppGuide/{0}/{1}.png", Language::name(AppConfig::Instance().CountryType), name));
}

QString ContentsImages(const QString& name) {
    return localAddress(format("Images/Contents/{0}.png", name));
}

QString CardDBCachedPath(ContentsType contentsType) {
    return downloadFile(ContentsTable::GetContentsTypeString(contentsType) + "/CardDB/CardDB.bytes");
}

QString PhotoFolder(bool isGroupPhoto) {
    // Leaves out the cache directory that downloadFile adds.
    return basePath() + (isGroupPhoto ? "GroupPhoto/" : "UserPhoto/");
}

QString GroupPhotoCachedName(const QString& userGUID) {
    return PhotoFolder(true) + "100/" + userGUID + ".png";
}

QString MyPhotoCachedName(const QString& userGUID) {
    return PhotoFolder(false) + "100/" + userGUID + ".png";
}

QString StringData() {
    // Connection type and language both take part, so the texts of one pair never overwrite those
    // of another.
    return format("StringTable/{0}/String_{1}.bytes", PacketConst::connectTypeName(AppConfig::Instance().ConnectType),
                  Language::name(AppConfig::Instance().UILanguageType));
}

QString ContentsImages1(const QString& name) {
    return "Contents/" + name;
}

QString BuildingPictureFrame(int index) {
    return format("Building/PictureFrame/PicFrame_{0}", index);
}

QString BuildingFrame(const QString& index) {
    // The index is text and goes in as it is, so "01" keeps its zero.
    return "Building/Frame/Frame_" + index;
}

QString BuildingRoof(const QString& index) {
    return "Building/Roof/Building_Roof_" + index;
}

} // namespace DownloadCachedPath

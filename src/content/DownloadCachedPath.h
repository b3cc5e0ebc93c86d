#pragma once

#include <QString>

enum class ContentsType : qint32;

enum class CardPlayerTabType { CardReview, Fre, Pronunciation, ThemeVoca, Intonation, ConfusedWords };

/// Where course files and the game's own cached files lie on the device. Nothing here checks that they exist.
namespace DownloadCachedPath {

/// Reviews take the cards six at a time.
int reviewUnit(int cardIndex);

// Local addresses ("file://...") of what content packs unpack.
QString CardImage(ContentsType contentsType, int cardIndex);
QString CardImageSmall(ContentsType contentsType, int cardIndex);
QString ReviewImage(ContentsType contentsType, int unit, int cardIndex);
QString Voice(ContentsType contentsType, int cardIndex);
QString DialogueVoice(ContentsType contentsType, int cardIndex);
QString ReviewVoice(ContentsType contentsType, int unit, int cardIndex);
QString VocaVoice(ContentsType contentsType, int cardIndex);
QString FreExpression(ContentsType contentsType, int index);
QString GuideImage(ContentsType contentsType, const QString& name);
QString BuildingImages(ContentsType contentsType, const QString& name);
QString ChineseCardPlayerSoundContents(ContentsType contentsType, CardPlayerTabType tabType, int cardIndex);
QString ChineseCardPlayerImageContents(ContentsType contentsType, CardPlayerTabType tabType, int cardIndex);
QString ConfusedWords(ContentsType contentsType, int index, bool isWord);
QString Font(const QString& name);
QString AppGuideImages(const QString& name);
QString ContentsImages(const QString& name);

/// A plain file path.
QString CardDBCachedPath(ContentsType contentsType);

// Cache paths. A photo's is that of its address, so a photo stored after an upload is found by the next load.
/// The folder of the learners' photos, or of the groups' marks, which holds a folder for each size.
QString PhotoFolder(bool isGroupPhoto);
QString GroupPhotoCachedName(const QString& userGUID);
QString MyPhotoCachedName(const QString& userGUID);
QString StringData();

// Paths of built-in pictures.
QString ContentsImages1(const QString& name);
QString BuildingPictureFrame(int index);
QString BuildingFrame(const QString& index);
QString BuildingRoof(const QString& index);

} // namespace DownloadCachedPath

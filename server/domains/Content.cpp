// The texts, the course table, and references to cards in the learner's content language.

#include "core/AppConfig.h"
#include "core/Util.h"
#include "protocol/Contents.h"
#include "protocol/Etc.h"
#include "protocol/PackedWriter.h"
#include "protocol/UserCard.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/content/Courses.h"
#include "tables/StringTable.h"

#include <QCryptographicHash>

#include <array>
#include <mutex>
#include <optional>

namespace Server {
namespace {

using namespace ThPacket::Etc;
using namespace ThPacket::UserCard;

/// Changes whenever a text does, and is the same in every run.
QString versionOf(const StringTable::Texts& texts) {
    constexpr int VersionLength = 16;
    QStringList keys = texts.keys();
    keys.sort();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& key : keys)
        hash.addData(QString(key + QChar::Null + texts[key] + QChar::Null).toUtf8());
    return QString::fromLatin1(hash.result().toHex().left(VersionLength));
}

/// One language's texts as they are handed out.
struct PackedTexts {
    QString version;
    QByteArray data;
};

PackedTexts pack(LanguageType language) {
    const StringTable::Texts texts = StringTable::builtInTexts(language);
    return {versionOf(texts), Util::BytesCompress(PackedWriter().putStringList(texts).bytes())};
}

/// Every game asks for them as it signs in, and they are built in: each language's are worked out once a run.
PackedTexts packedTexts(LanguageType language) {
    constexpr auto Languages = std::size_t(LanguageType::Max);
    const auto index = std::size_t(language);
    // A language that the game does not know is given the English texts, as a missing text is.
    if (index >= Languages)
        return packedTexts(LanguageType::English);
    static std::mutex mutex;
    static std::array<std::optional<PackedTexts>, Languages> packed;
    const std::scoped_lock lock(mutex);
    if (!packed[index])
        packed[index] = pack(language);
    return *packed[index];
}

/// The game asks for the texts of the language that its screens speak, which it announces.
StringDataAck stringData(Call& call, const StringDataReq& request) {
    StringDataReq asked = request;
    call.announce(asked);
    const PackedTexts texts = packedTexts(request.languageType);
    StringDataAck ack{.stringVersion = texts.version};
    if (*request.localStringVersion != texts.version)
        ack.data = texts.data;
    return ack;
}

TableDataAck tableData(Call& call, const TableDataReq&) {
    return {.courseJson = Courses(call.content, AppConfig::Instance().AppType).tableJson(call.db)};
}

void changeContentsLanguage(Call& call, const ThPacket::Contents::ChangeContentsLanguageNtf& notice) {
    if (*notice.languageType < LanguageType::Korean || *notice.languageType >= LanguageType::Max)
        throw Refusal{};
    call.me().contentsLanguage = notice.languageType;
}

BasicCardInfoAck basicCardInfo(Call& call, const BasicCardInfoReq& request) {
    const auto info = Courses::of(call).cardInfo(request.contentsType, request.cardIndex);
    if (!info)
        throw Refusal{};
    return {.cardInfo = info};
}

/// The game asks for a course's cards at most, each once; a longer list is refused before its answer is made.
BasicCardInfoListAck basicCardInfoList(Call& call, const BasicCardInfoListReq& request) {
    const Courses courses = Courses::of(call);
    if (const auto course = courses.find(request.contentsType))
        Texts::limit(*request.cardIndexes, course->totalCardCount);
    return {.cardInfos = courses.cardInfos(request.contentsType, request.cardIndexes)};
}

} // namespace

void serveContent(Router& router) {
    router.on(stringData, Router::Anyone);
    router.on(tableData, Router::Anyone);
    router.on(changeContentsLanguage, Router::Changes);
    router.on(basicCardInfo, Router::Anyone);
    router.on(basicCardInfoList);
}

} // namespace Server

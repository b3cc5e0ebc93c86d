#include "content/tables/StringTableManager.h"

#include "content/FileCache.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/Util.h"
#include "net/PacketSender.h"
#include "protocol/Etc.h"
#include "protocol/ProtocolUtil.h"
#include "tables/StringTable.h"

#include <QtDebug>

using ThPacket::Etc::StringDataAck;
using ThPacket::Etc::StringDataReq;

namespace {

struct StringSource : NonMonoSingletonBase<StringSource> {
    bool isComplete = false;
    QString cachedVersion;
};

QString cachePath(LanguageType language) {
    const QString environment = PacketConst::connectTypeName(AppConfig::Instance().ConnectType);
    return format("StringTable/{0}/String_{1}.bytes", environment, Language::name(language));
}

/// Nothing if the copy is damaged.
std::optional<StringTable::Texts> unpack(const QByteArray& copy) {
    const std::optional<QByteArray> packed = Util::BytesDeCompress(copy);
    try {
        return packed ? std::optional(ProtocolUtil(*packed).GetStringList()) : std::nullopt;
    } catch (const ThPacket::ProtocolError&) {
        return std::nullopt;
    }
}

/// A copy that is gone or damaged loses its version, so that the server sends a whole one next time.
void readCachedCopy(LanguageType language) {
    const QString path = cachePath(language);
    const QString version = UtilDownload::GetCacheFileVersion(path);
    const auto copy = version.isEmpty() ? std::nullopt : UtilDownload::readCachedFile(path);
    const auto texts = copy ? unpack(*copy) : std::nullopt;
    StringSource::Instance().cachedVersion = texts ? version : QString();
    if (texts)
        StringTable::Instance().Init(*texts);
}

/// An answer without data says that the cached copy is current.
void applyAnswer(LanguageType language, const StringDataAck& answer) {
    const std::optional<StringTable::Texts> texts = answer.data.isSet() ? unpack(answer.data) : std::nullopt;
    if (answer.data.isSet() && !texts)
        qWarning() << "The server's copy of the string table is damaged";
    const bool isSaved =
        texts && UtilDownload::SaveCacheDownloadAsset(answer.data, cachePath(language), *answer.stringVersion);
    if (language != AppConfig::Instance().UILanguageType)
        return; // The learner chose another language while this one was being fetched.

    if (texts) {
        StringSource::Instance().cachedVersion = isSaved ? *answer.stringVersion : QString();
        StringTable::Instance().Init(*texts);
    } else {
        readCachedCopy(language);
    }
}

} // namespace

bool StringTableManager::IsComplete() {
    return StringSource::Instance().isComplete;
}

QString StringTableManager::LocalStringVersion() {
    return StringSource::Instance().cachedVersion;
}

void StringTableManager::Init(LanguageType uiLanguageType, LanguageType subLanguageType, bool refresh) {
    // The built-in texts always come first: a copy cached by an older release lacks this one's new keys.
    StringTable::Instance().readBuiltIn(uiLanguageType, subLanguageType);
    readCachedCopy(uiLanguageType);
    StringSource::Instance().isComplete = !refresh;
    if (refresh)
        GetServerData();
}

void StringTableManager::GetServerData(const QString& version, Callback<> callback) {
    const LanguageType language = AppConfig::Instance().UILanguageType;
    const QString heldVersion = version.isEmpty() ? LocalStringVersion() : version;
    const auto onAnswer = [language, callback](const std::shared_ptr<StringDataAck>& answer) {
        applyAnswer(language, *answer);
        StringSource::Instance().isComplete = true;
        callback();
    };
    // A null text would be left out of the request; having no version is said with an empty one.
    StringDataReq request{.languageType = language, .localStringVersion = heldVersion.isNull() ? "" : heldVersion};
    PacketSender::Send_1Frame(std::move(request), Answer<StringDataAck>::permanent(onAnswer));
}

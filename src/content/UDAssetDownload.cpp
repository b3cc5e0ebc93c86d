#include "content/UDAssetDownload.h"

#include "content/FileCache.h"
#include "content/WebRequest.h"
#include "engine/audio/AudioDecoder.h"

UDAssetDownload::UDAssetDownload(Kind kind) : m_kind(kind), m_version(UtilDownload::NoVersion) {}

UDAssetDownload::~UDAssetDownload() = default;

void UDAssetDownload::InitDownloadInfo(const QString& name, const QString& url) {
    Dispose();
    m_name = name;
    m_url = url;
    m_cachedPath = UtilHelper::MakeCachedPathFromURL(url);
    m_version = UtilDownload::NoVersion;
}

void UDAssetDownload::StartDownload(const QString& downloadVersion) {
    Dispose();
    m_version = downloadVersion;
    m_routine = IsCached() ? loadStoredCopy() : fetch(true);
}

void UDAssetDownload::StartDownloadWithoutVersion() {
    Dispose();
    m_routine = fetch(false);
}

void UDAssetDownload::Dispose() {
    m_routine.stop();
    m_bytes.clear();
    m_texture = {};
    m_audioClip.reset();
}

bool UDAssetDownload::IsCached() const {
    return UtilDownload::IsCachedFile(m_cachedPath, m_version);
}

float UDAssetDownload::progress() const {
    if (m_request)
        return m_request->progress();
    return m_bytes.isEmpty() ? 0 : 1;
}

Routine UDAssetDownload::loadStoredCopy() {
    co_await nextFrame();
    const std::optional<QByteArray> stored = UtilDownload::readCachedFile(m_cachedPath);
    if (stored && accept(*stored)) {
        emit downloaded();
        co_return;
    }
    UtilDownload::SetCacheVersionFile(m_cachedPath, UtilDownload::NoVersion);
    emit localCachedFileError();
}

Routine UDAssetDownload::fetch(bool stores) {
    WebRequest request(m_url);
    m_request = &request;
    co_await request.completion();
    if (request.isSuccess() && accept(request.body()) &&
        (!stores || UtilDownload::SaveCacheDownloadAsset(m_bytes, m_cachedPath, m_version)))
        emit downloaded();
    else
        emit downloadError();
}

bool UDAssetDownload::accept(const QByteArray& bytes) {
    m_bytes = bytes;
    switch (m_kind) {
    case Kind::Texture: return m_texture.loadFromData(bytes);
    case Kind::Audio: m_audioClip = AudioDecoder::decode(bytes, m_name); return m_audioClip != nullptr;
    case Kind::File: break;
    }
    return true;
}

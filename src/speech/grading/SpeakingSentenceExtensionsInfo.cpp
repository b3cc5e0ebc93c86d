#include "speech/grading/SpeakingSentenceExtensionsInfo.h"

#include "content/tables/TableManager.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "tables/readers/TableResource.h"

namespace {

using Info = SpeakingSentenceExtensionsInfo;

const QString TableName = QStringLiteral("SpeakingSentenceExtensionsTable");

struct AcceptedTexts : NonMonoSingletonBase<AcceptedTexts> {
    QHash<QString, QStringList> bySentence;
    bool isLoaded = false;
};

} // namespace

CsvColumns<Info> Info::columns() {
    return {{"ContentsType", &Info::ContentsType},
            {"CardIndex", &Info::CardIndex},
            {"Sentence", &Info::Sentence},
            {"Result", &Info::Result}};
}

QString Info::ToString() const {
    return format("Word : {0}, Type : {1}", Sentence, Result);
}

void Info::GetSpeakingExceptionInfo() {
    const bool isLive = AppConfig::Instance().ConnectType == PacketConst::ConnectType::Real;
    const QString folder = AppConfig::editionFolder(LanguageType::English) + (isLive ? "" : "_Dev");
    const auto load = [](const HttpResponse& response) {
        if (response.isSuccess())
            LoadCSV(TableResource::decode(response.body), true);
        else
            LoadLocalData();
    };
    Http::get(TableManager::cloudAddress(format("{0}/InsideData/Tutorial/{1}.txt", folder, TableName)),
              {&Engine::instance(), load});
}

void Info::LoadLocalData() {
    LoadCSV(TableResource::text(TableName), true);
}

void Info::LoadCSV(const QString& textAsset, bool isForce) {
    AcceptedTexts& accepted = AcceptedTexts::Instance();
    CsvTable<Info> table;
    if (textAsset.isEmpty() || (accepted.isLoaded && !isForce) || !table.LoadText(textAsset))
        return;
    accepted.bySentence.clear();
    for (const auto& row : table.All())
        accepted.bySentence[QString(row->Sentence).remove(u'/').remove(u'[').remove(u']')].append(row->Result);
    accepted.isLoaded = true;
}

QStringList Info::GetInfo(const QString& sentence) {
    return AcceptedTexts::Instance().bySentence.value(sentence);
}

/*
 * Keeps one table for the whole process that maps a sentence to the other texts accepted for it.
 * The download and the built-in copy both go through LoadCSV, which checks a text before it
 * replaces the table. Until one of them has succeeded, GetInfo finds nothing and gives an empty
 * list.
 */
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
    // An answer that is no such table, as a hotspot's sign-in page is, would leave no accepted texts at all.
    const auto load = [](const HttpResponse& response) {
        // Loading is forced so that a good download replaces a table that is already there; a
        // failed request and an unusable body both end in the built-in copy.
        if (!response.isSuccess() || !LoadCSV(TableResource::decode(response.body), true))
            LoadLocalData();
    };
    Http::get(TableManager::cloudAddress(format("{0}/InsideData/Tutorial/{1}.txt", folder, TableName)),
              {&Engine::instance(), load});
}

void Info::LoadLocalData() {
    LoadCSV(TableResource::text(TableName), true);
}

bool Info::LoadCSV(const QString& textAsset, bool isForce) {
    AcceptedTexts& accepted = AcceptedTexts::Instance();
    if (accepted.isLoaded && !isForce)
        return true;
    // Any text reads as a table of one column.
    const QString header = textAsset.section(u'\n', 0, 0);
    CsvTable<Info> table;
    if (!header.contains(u"Sentence") || !header.contains(u"Result") || !table.LoadText(textAsset) ||
        table.All().isEmpty())
        return false;
    // Cleared only after the new text has passed its checks, so a bad one leaves the earlier table
    // in use.
    accepted.bySentence.clear();
    // The key loses its phrase marks: "[a]/b" is filed under "ab". Rows with the same sentence add
    // up, whatever their card or contents type.
    for (const auto& row : table.All())
        accepted.bySentence[QString(row->Sentence).remove(u'/').remove(u'[').remove(u']')].append(row->Result);
    accepted.isLoaded = true;
    return true;
}

// The match is exact, so spaces and punctuation must agree with the table's.
QStringList Info::GetInfo(const QString& sentence) {
    return AcceptedTexts::Instance().bySentence.value(sentence);
}

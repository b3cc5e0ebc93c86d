#pragma once

#include "protocol/Common.h"
#include "tables/readers/CsvTable.h"

#include <QStringList>

/// A recognised text that counts as right for a Korean sentence although it is written differently.
struct SpeakingSentenceExtensionsInfo {
    ::ContentsType ContentsType = ContentsType::None;
    int CardIndex = 0;
    QString Sentence;
    QString Result;

    static CsvColumns<SpeakingSentenceExtensionsInfo> columns();
    QString ToString() const;

    /// Downloads the table in the background; if that fails, loads the built-in copy.
    static void GetSpeakingExceptionInfo();
    static void LoadLocalData();
    /// A text with a fault, or without the table's columns or rows, changes nothing and gives false; nor does any text
    /// once the table is loaded, unless forced.
    static bool LoadCSV(const QString& textAsset, bool isForce);

    /// The accepted texts for a sentence that is written without phrase marks, in table order.
    static QStringList GetInfo(const QString& sentence);
};

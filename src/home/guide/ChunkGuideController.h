#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// Explains how a sentence is cut into chunks, with one sample sentence of the learned language.
class ChunkGuideController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString desc1 READ desc1 CONSTANT)
    Q_PROPERTY(QString desc2 READ desc2 CONSTANT)
    Q_PROPERTY(QString desc3 READ desc3 CONSTANT)
    Q_PROPERTY(QString desc4 READ desc4 CONSTANT)
    Q_PROPERTY(QStringList topChunks READ topChunks CONSTANT)
    Q_PROPERTY(QStringList bottomChunks READ bottomChunks CONSTANT)
public:
    using QObject::QObject;

    static QString desc1();
    static QString desc2();
    static QString desc3();
    static QString desc4();
    /// The sentence word by word.
    static QStringList topChunks();
    /// The same sentence in its chunks.
    static QStringList bottomChunks();
};

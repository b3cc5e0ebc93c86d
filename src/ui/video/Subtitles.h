#pragma once

#include <QList>
#include <QString>

/// The lines of a SubRip (.srt) file. Blocks that cannot be read are left out.
class Subtitles {
public:
    Subtitles() = default;
    explicit Subtitles(const QByteArray& file);

    bool isEmpty() const { return m_cues.isEmpty(); }
    /// Plain text; empty between lines.
    QString textAt(qint64 positionMs) const;

private:
    struct Cue {
        qint64 startMs;
        qint64 endMs;
        QString text;
    };

    QList<Cue> m_cues;
};

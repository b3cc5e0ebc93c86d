#pragma once

#include <QJsonObject>
#include <QString>

/// A JSON object in a file that only its owner can read.
class JsonFile {
public:
    explicit JsonFile(QString path) : m_path(std::move(path)) {}

    /// Empty if there is no file. A damaged one is reported and set aside as "<name>.damaged". One that cannot be
    /// read, though it may be whole, is reported and left alone.
    QJsonObject read() const;

    /// Replaces the file in one step, so that a crash leaves the old one or the new. Reports a failure. Refuses to
    /// replace a file that could not be read.
    bool write(const QJsonObject& object) const;
    /// Whether the last read() failed on a file that may be whole, which write() then leaves alone.
    bool isUnread() const { return m_isUnread; }

private:
    QString m_path;
    mutable bool m_isUnread = false;
};

#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

/// A content network on this machine whose files and faults a test decides. Paths have no leading slash.
class FakeContentNetwork {
public:
    enum class Fault { ServerError, CutOff };

    FakeContentNetwork();
    ~FakeContentNetwork();

    QString url(const QString& path) const;

    /// With a tag, a client that already has the file gets "not modified".
    void put(const QString& path, const QByteArray& bytes, const QString& entityTag = {});
    /// Spoils the next answers for the path.
    void fail(const QString& path, int times, Fault fault = Fault::ServerError);

    int requests(const QString& path) const;
    /// How often the whole file was sent.
    int deliveries(const QString& path) const;

    /// A PNG file of one colour.
    static QByteArray picture(Qt::GlobalColor colour, int size = 64);
    /// A WAV file.
    static QByteArray sound(double seconds);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

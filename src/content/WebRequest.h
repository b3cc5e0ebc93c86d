#pragma once

#include "engine/Http.h"
#include "engine/Routine.h"

/// A GET of a web address or a local one ("file://") for a routine to wait on. Destroying it cancels it.
///
///     WebRequest request(url);
///     co_await request.completion();
class WebRequest : public QObject {
    Q_OBJECT
public:
    enum class Caching { None, OnDisk };

    explicit WebRequest(const QString& url, Caching caching = Caching::None);
    ~WebRequest() override;

    /// Takes one frame at least.
    Wait completion() const;

    const QString& url() const { return m_url; }
    /// From 0 to 1.
    float progress() const { return m_progress; }

    bool isSuccess() const { return m_response.isSuccess(); }
    /// Whether the server answered, even if with an error status.
    bool isAnswered() const { return isSuccess() || m_response.status == WebExceptionStatus::ProtocolError; }
    int status() const { return m_response.code; }
    const QByteArray& body() const { return m_response.body; }
    const QString& error() const { return m_response.message; }
    /// How an unanswered request ended, for a log.
    QString stateName() const { return m_response.status == WebExceptionStatus::Timeout ? "TimedOut" : "Error"; }

signals:
    void completed();

private:
    void readLocalFile(const QString& path);
    void send(Caching caching);
    void complete(HttpResponse response);

    QString m_url;
    HttpCall m_call;
    HttpResponse m_response;
    float m_progress = 0;
    bool m_isComplete = false;
};

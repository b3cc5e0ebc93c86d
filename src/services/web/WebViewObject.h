#pragma once

#include "core/Callback.h"

#include <QtQml/qqmlregistration.h>

/// An embedded web page; a `WebView` draws it. It stays hidden until SetVisibility().
///
/// A page sends a message with `Lumora.call("close")`. Where the game is simulated there is no browser: the page is
/// only fetched, and its text shown.
class WebViewObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url NOTIFY changed)
    Q_PROPERTY(bool visible READ GetVisibility NOTIFY changed)
    Q_PROPERTY(bool usesBrowser READ usesBrowser CONSTANT)
    Q_PROPERTY(QString pageText MEMBER m_pageText NOTIFY changed)
public:
    using QObject::QObject;

    Callback<QString> OnCallFromJS;
    Callback<QString> OnLoaded; ///< Given the address.
    Callback<QString> OnError;  ///< For load errors and HTTP errors alike.

    /// Anything but an http or https address is an error.
    void LoadURL(const QString& url);
    QString url() const { return m_url; }

    void SetVisibility(bool isVisible);
    bool GetVisibility() const { return m_isVisible; }

    static bool usesBrowser();

    // What the browser reports.
    Q_INVOKABLE void reportLoaded() { OnLoaded(m_url); }
    Q_INVOKABLE void reportError(const QString& error) { OnError(error); }
    Q_INVOKABLE void reportMessage(const QString& message) { OnCallFromJS(message); }
    Q_INVOKABLE bool mayNavigateTo(const QString& url) const;
    Q_INVOKABLE void openOutside(const QString& url) const;

signals:
    void changed();

private:
    void fetchText();

    QString m_url;
    QString m_pageText;
    bool m_isVisible = false;
};

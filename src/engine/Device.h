#pragma once

#include "core/Singleton.h"

#include <QLocale>
#include <QObject>
#include <QStringList>

class QImage;

/// What the game asks of the phone or the desktop. In tests requests are noted instead of carried out.
class Device : public QObject, public NonMonoSingletonBase<Device> {
    Q_OBJECT
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY keyboardHeightChanged)
public:
    /// What a simulated device has been asked to do.
    struct Record {
        QStringList openedUrls;
        QString clipboard;
        int haptics = 0;
        int quitRequests = 0;
    };

    Device();

    /// True unless the game runs in real time.
    static bool isSimulated();
    const Record& record() const { return m_record; }

    /// The language of the device's own interface; English on a simulated one until a test sets another.
    QLocale systemLocale() const { return m_systemLocale; }
    void setSystemLocale(const QLocale& locale) { m_systemLocale = locale; }

    QString model() const;
    QString operatingSystem() const;
    /// What tells this phone from others. Empty on a desktop, where each data folder counts as a device of its own.
    QString hardwareId() const;

    /// Hands an address to the app that handles it. Addresses come from servers and other learners too, so one
    /// that names a local file or a script is refused.
    Q_INVOKABLE bool openUrl(const QString& url);
    /// Makes a simulated device one on which no app takes an address, as on a desktop without a browser.
    void setOpensUrls(bool opens) { m_opensUrls = opens; }

    /// False once the system reports no way to the internet; true when it cannot tell. A simulated device is online
    /// until a test says otherwise.
    bool isOnline() const;
    void setOnline(bool isOnline) { m_isOnline = isOnline; }

    Q_INVOKABLE QString clipboardText() const;
    Q_INVOKABLE void setClipboardText(const QString& text);
    void setClipboardImage(const QImage& image);

    /// Ends the game once control is back in the event loop.
    Q_INVOKABLE void quit();

    /// One light tap. A desktop has nothing to tap with.
    void playHaptic();

    /// Whether the game wants the screen kept on, or leaves its sleep time-out to the system.
    bool keepsScreenAwake() const { return m_keepsScreenAwake; }
    void setKeepScreenAwake(bool keepAwake) { m_keepsScreenAwake = keepAwake; }

    /// How much of the window the on-screen keyboard covers, in the window's pixels.
    qreal keyboardHeight() const { return m_keyboardHeight; }
    void setKeyboardHeight(qreal height);

signals:
    void keyboardHeightChanged();
    void quitRequested();

private:
    Record m_record;
    QLocale m_systemLocale{QLocale::English, QLocale::UnitedStates};
    bool m_keepsScreenAwake = false;
    bool m_opensUrls = true;
    bool m_isOnline = true;
    qreal m_keyboardHeight = 0;
};

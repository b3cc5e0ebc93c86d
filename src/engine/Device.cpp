/*
 * Answers the game's questions about the device and carries out its requests through Qt. Most
 * methods first ask isSimulated(): a simulated device reads and writes plain members and m_record,
 * a real one goes to the system. The constructor asks too, and only on a real device takes the
 * system's language and starts to follow the on-screen keyboard.
 */
#include "engine/Device.h"

#include "engine/Engine.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethod>
#include <QNetworkInformation>
#include <QTimer>
#include <QUrl>

namespace {

bool isSafeToOpen(const QUrl& url) {
    static const QStringList refusedSchemes{"", "file", "qrc", "data", "javascript"};
    return url.isValid() && !refusedSchemes.contains(url.scheme());
}

} // namespace

Device::Device() {
    if (isSimulated())
        return;
    m_systemLocale = QLocale(QLocale::system().uiLanguages().value(0));

    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    const auto follow = [this, keyboard] {
        // A hidden keyboard counts as 0, whatever rectangle it still reports.
        setKeyboardHeight(keyboard->isVisible() ? keyboard->keyboardRectangle().height() : 0);
    };
    connect(keyboard, &QInputMethod::visibleChanged, this, follow);
    connect(keyboard, &QInputMethod::keyboardRectangleChanged, this, follow);
    // The signals tell only of changes, so the present state is read once here.
    follow();
}

bool Device::isSimulated() {
    return !Engine::exists() || GameClock::instance().isStepped();
}

QString Device::model() const {
    return QSysInfo::currentCpuArchitecture();
}

QString Device::operatingSystem() const {
    return QSysInfo::prettyProductName();
}

QString Device::hardwareId() const {
#ifdef Q_OS_ANDROID
    QFile address("/sys/class/net/wlan0/address");
    if (address.open(QIODevice::ReadOnly))
        return QString::fromLatin1(address.readLine()).trimmed().remove(':');
#endif
    return {};
}

bool Device::openUrl(const QString& url) {
    const QUrl address(url);
    // Comes before the simulated branch, so a refused address is never recorded either.
    if (!isSafeToOpen(address))
        return false;
    if (!isSimulated())
        return QDesktopServices::openUrl(address);
    if (!m_opensUrls)
        return false;
    m_record.openedUrls.append(url);
    return true;
}

bool Device::isOnline() const {
    if (isSimulated())
        return m_isOnline;
    // The backend is loaded on first need. Only Disconnected counts as offline below; an unknown
    // or merely local reach counts as online.
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QString Device::clipboardText() const {
    return isSimulated() ? m_record.clipboard : QGuiApplication::clipboard()->text();
}

void Device::setClipboardText(const QString& text) {
    if (isSimulated())
        m_record.clipboard = text;
    else
        QGuiApplication::clipboard()->setText(text);
}

void Device::setClipboardImage(const QImage& image) {
    if (!isSimulated())
        QGuiApplication::clipboard()->setImage(image);
}

void Device::quit() {
    emit quitRequested();
    if (isSimulated())
        ++m_record.quitRequests;
    else
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(); });
}

void Device::playHaptic() {
    if (isSimulated())
        ++m_record.haptics;
}

void Device::setKeyboardHeight(qreal height) {
    // The new height is stored before the signal, so handlers read it. An equal height emits
    // nothing, as when both keyboard signals report one change.
    if (std::exchange(m_keyboardHeight, height) != height)
        emit keyboardHeightChanged();
}

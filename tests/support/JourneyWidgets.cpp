/*
 * Stages loose QML over a running game, for tests of single widgets. stageWidgets wraps the given
 * text in a page item on the popup layer, and WidgetJourney first brings the game to a signed-in
 * guest with tables and account loaded. Its constructor's steps go in order, the app being stepped
 * until a callback or a check reports the sign-in, the course table and the account. The callbacks
 * and the controllers hang on m_controllers, which is declared before m_page and so outlives the
 * page.
 */
#include "support/JourneyWidgets.h"

#include "content/tables/TableManager.h"
#include "engine/Engine.h"
#include "operations/Login.h"
#include "protocol/Login.h"
#include "tables/BuiltInTables.h"
#include "ui/popup/PopupBaseManager.h"

#include <QQmlComponent>
#include <QQuickItem>

QQuickItem* stageWidgets(JourneyDriver& app, const QByteArray& widgets, const QMap<QString, QObject*>& controllers) {
    QQuickItem* layer = PopupBaseManager::Instance().layer();
    QVariantMap properties{{"parent", QVariant::fromValue(layer)}};
    QByteArray source = "import QtQuick; import QtQuick.Layouts; import Lumora.Ui; import Lumora.Content\n"
                        "import Lumora.Cards; import Lumora.Profile; import Lumora.Shop; import Lumora.Social\n"
                        "Item { id: page; property string log; anchors.fill: parent\n";
    // A controller named shop adds the line "property var shop" and an initial value under the
    // same name, so bindings in the widgets find it set when they are first evaluated.
    for (const auto& [name, controller] : controllers.asKeyValueRange()) {
        source += "property var " + name.toUtf8() + '\n';
        properties.insert(name, QVariant::fromValue(controller));
    }
    QQmlComponent component(&Engine::views().qmlEngine());
    component.setData(source + widgets + '}', QUrl("qrc:/Widgets.qml"));
    auto* page = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    if (!page)
        throw std::runtime_error(component.errorString().toStdString());
    // The parent property given above is only the visual one. This makes the layer the owner too,
    // so a page that nobody deletes goes with it.
    page->setParent(layer);
    app.step();
    return page;
}

WidgetJourney::WidgetJourney() {
    app.launchBare();
    TableManager::readBuiltInTables();
    bool isSignedIn = false;
    Packet::Login::AuthenticationRequest(LoginType::Guest, {}, false, ThPacket::Login::AuthenticationType::None,
                                         {m_controllers.get(), [&] { isSignedIn = true; }});
    app.waitUntil([&] { return isSignedIn; }, "the sign-in");
    TableManager::ReadContentsTable();
    app.waitUntil(&TableManager::IsCompleteReadContents, "the course table");
    loadAccount();
}

WidgetJourney::~WidgetJourney() = default;

void WidgetJourney::loadAccount() {
    bool isLoaded = false;
    Packet::Login::AccountDataReq({m_controllers.get(), [&] { isLoaded = true; }});
    app.waitUntil([&] { return isLoaded; }, "the account");
}

void WidgetJourney::show(const QByteArray& widgets, const QMap<QString, QObject*>& controllers) {
    // The new page is made and stepped before reset deletes the old one, so for one step both are
    // on the layer.
    m_page.reset(stageWidgets(app, widgets, controllers));
}

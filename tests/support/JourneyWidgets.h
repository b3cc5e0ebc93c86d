#pragma once

#include "support/Journey.h"

#include <QVariantMap>

/// Puts QML on the stage, in an Item named `page` that has a `log` text and a property for each of the controllers.
QQuickItem* stageWidgets(JourneyDriver& app, const QByteArray& widgets,
                         const QMap<QString, QObject*>& controllers = {});

/// For widgets that need an account: an empty stage, the tables and a signed-in guest.
class WidgetJourney : public Journey {
public:
    ~WidgetJourney() override;

protected:
    WidgetJourney();

    /// Loads the account anew, as the next sign-in would.
    void loadAccount();

    /// A controller that outlives the staged widgets, but not the game.
    template <class T>
    T& make() {
        return *new T(m_controllers.get());
    }
    void show(const QByteArray& widgets, const QMap<QString, QObject*>& controllers);

private:
    std::unique_ptr<QObject> m_controllers = std::make_unique<QObject>();
    std::unique_ptr<QObject> m_page;
};

/*
 * Gives a guide's action its way back to the machine that plays it and its reading of JSON
 * parameters. Calls to the machine carry the action's turn, and without a machine finish only
 * marks the action and send does nothing. A missing parameter yields the caller's default or an
 * empty value.
 */
#include "tutorial/runtime/GuideAction.h"

#include "tables/StringTable.h"
#include "tutorial/runtime/GuideFinder.h"
#include "tutorial/runtime/GuideGlobals.h"
#include "tutorial/runtime/GuideMachine.h"

#include <QJsonArray>

void GuideAction::finish() {
    if (m_isFinished)
        return;
    // Set before the machine is told, so that a second finish, even one made during that call,
    // does nothing.
    m_isFinished = true;
    if (m_machine)
        m_machine->actionFinished(m_turn);
}

void GuideAction::send(const QString& event) {
    if (m_machine)
        m_machine->sendFrom(m_turn, event);
}

GuideMachine& GuideAction::machine() const {
    Q_ASSERT(m_machine);
    return *m_machine;
}

GuideGlobals& GuideAction::globals() const {
    return GuideGlobals::Instance();
}

QObject* GuideAction::runner() const {
    return m_machine ? m_machine->runner() : nullptr;
}

QString GuideAction::string(const QString& name, const QString& otherwise) const {
    const QJsonValue value = m_params.value(name);
    return value.isString() ? value.toString() : otherwise;
}

int GuideAction::integer(const QString& name, int otherwise) const {
    const QJsonValue value = m_params.value(name);
    // A number that is not whole, such as 2.5, also gives the default.
    return value.isDouble() ? value.toInt(otherwise) : otherwise;
}

qreal GuideAction::number(const QString& name, qreal otherwise) const {
    return m_params.value(name).toDouble(otherwise);
}

bool GuideAction::boolean(const QString& name, bool otherwise) const {
    return m_params.value(name).toBool(otherwise);
}

QStringList GuideAction::strings(const QString& name) const {
    QStringList list;
    for (const QJsonValue value : m_params.value(name).toArray())
        list.append(value.toString());
    return list;
}

QList<int> GuideAction::integers(const QString& name) const {
    QList<int> list;
    for (const QJsonValue value : m_params.value(name).toArray())
        list.append(value.toInt());
    return list;
}

QPointF GuideAction::point(const QString& name) const {
    const QJsonArray pair = m_params.value(name).toArray();
    // A missing coordinate counts as 0: [3] gives (3, 0), and no array gives (0, 0).
    return {pair.at(0).toDouble(), pair.at(1).toDouble()};
}

QString GuideAction::text(const QString& name) const {
    const QString key = string(name);
    return key.isEmpty() ? QString() : StringTable::GetString(key);
}

QStringList GuideAction::texts(const QString& name) const {
    QStringList list;
    for (const QString& key : strings(name))
        list.append(StringTable::GetString(key));
    return list;
}

QQuickItem* GuideAction::findItem(const QString& objectName) const {
    return GuideFinder::find(objectName);
}

QQuickItem* GuideAction::itemAt(QPointF point) const {
    return GuideFinder::itemAt(point);
}

void GuideAction::everyFrame(bool on) {
    m_wantsFrames = on;
    // Only switching on is passed to the machine; switching off just clears the flag.
    if (on && m_machine)
        m_machine->wantFrames();
}

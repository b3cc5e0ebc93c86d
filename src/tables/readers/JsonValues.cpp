/*
 * Turns JSON arrays and objects into Qt containers of strings; an element that is not a string
 * becomes an empty one but keeps its place or key.
 */
#include "tables/readers/JsonValues.h"

#include <QJsonArray>
#include <QJsonObject>

QStringList Json::texts(const QJsonValue& array) {
    QStringList list;
    for (const QJsonValue element : array.toArray())
        list.append(element.toString());
    return list;
}

QMap<QString, QString> Json::textMap(const QJsonValue& object) {
    QMap<QString, QString> map;
    for (const QString& key : object.toObject().keys())
        map.insert(key, object[key].toString());
    return map;
}

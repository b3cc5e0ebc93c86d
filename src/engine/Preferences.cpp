/*
 * Reads the settings file once into a JSON object and answers every getter from that. The free
 * functions pass on to one PreferenceFile, whose changes set a flag and start a timer. The timer,
 * a pause of the engine, the destructor and Save() all end in the same save(), which writes the
 * whole object if the flag is set.
 */
#include "engine/Preferences.h"

#include "core/DataFolder.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/storage/JsonFile.h"

#include <QTimer>

namespace {

constexpr std::chrono::seconds SaveDelay{1};

// The file holds each value under the name of its type: "Logout": {"int": 1}.
constexpr QStringView IntType = u"int";
constexpr QStringView FloatType = u"float";
constexpr QStringView StringType = u"string";

class PreferenceFile : public QObject, public NonMonoSingletonBase<PreferenceFile> {
public:
    PreferenceFile() {
        m_saveTimer.setSingleShot(true);
        connect(&m_saveTimer, &QTimer::timeout, this, &PreferenceFile::save);
        if (Engine::exists())
            connect(&Engine::instance(), &Engine::paused, this, &PreferenceFile::save);
    }
    ~PreferenceFile() override { save(); }

    bool contains(const QString& key) const { return m_entries.contains(key); }
    QJsonValue value(const QString& key, QStringView type) const { return m_entries.value(key).toObject().value(type); }

    void set(const QString& key, QStringView type, const QJsonValue& newValue) {
        // An absent key or one of another type reads as undefined, which equals no value being
        // set, so only a true repetition is skipped.
        if (value(key, type) == newValue)
            return;
        // The whole entry is replaced, so a key holds one type at a time: an int set over a string
        // drops the string.
        m_entries.insert(key, QJsonObject{{type.toString(), newValue}});
        markChanged();
    }

    void remove(const QString& key) {
        if (!m_entries.take(key).isUndefined())
            markChanged();
    }

    void move(const QString& from, const QString& to) {
        // Taken out before the target is looked at, so moving a key onto itself puts its value
        // back.
        const QJsonValue held = m_entries.take(from);
        if (held.isUndefined())
            return;
        if (!m_entries.contains(to))
            m_entries.insert(to, held);
        markChanged();
    }

    void clear() {
        m_entries = {};
        markChanged();
    }

    bool save() {
        m_saveTimer.stop();
        // A failed write leaves the flag set, so the next save() tries again. With nothing to
        // write the result is true.
        if (m_isChanged)
            m_isChanged = !m_file.write(m_entries);
        return !m_isChanged;
    }

private:
    void markChanged() {
        m_isChanged = true;
        // A running timer is not started again; otherwise steady changes would put off the write
        // for as long as they went on.
        if (!m_saveTimer.isActive())
            m_saveTimer.start(SaveDelay);
    }

    JsonFile m_file{DataFolder::filePath("preferences.json")};
    // Members are initialised in the order they are declared, so this must stay below the file it
    // reads from.
    QJsonObject m_entries = m_file.read();
    bool m_isChanged = false;
    QTimer m_saveTimer; ///< Real time: this guards against the process dying, whatever the game clock does.
};

} // namespace

namespace Preferences {

int GetInt(const QString& key, int defaultValue) {
    return PreferenceFile::Instance().value(key, IntType).toInt(defaultValue);
}

float GetFloat(const QString& key, float defaultValue) {
    return static_cast<float>(PreferenceFile::Instance().value(key, FloatType).toDouble(defaultValue));
}

QString GetString(const QString& key, const QString& defaultValue) {
    return PreferenceFile::Instance().value(key, StringType).toString(defaultValue);
}

void SetInt(const QString& key, int value) {
    PreferenceFile::Instance().set(key, IntType, value);
}

void SetFloat(const QString& key, float value) {
    PreferenceFile::Instance().set(key, FloatType, value);
}

void SetString(const QString& key, const QString& value) {
    PreferenceFile::Instance().set(key, StringType, value);
}

bool HasKey(const QString& key) {
    return PreferenceFile::Instance().contains(key);
}

void DeleteKey(const QString& key) {
    PreferenceFile::Instance().remove(key);
}

void MoveKey(const QString& from, const QString& to) {
    PreferenceFile::Instance().move(from, to);
}

void DeleteAll() {
    PreferenceFile::Instance().clear();
}

bool Save() {
    return PreferenceFile::Instance().save();
}

} // namespace Preferences

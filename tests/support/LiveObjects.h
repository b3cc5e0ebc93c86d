#pragma once

#include <QHash>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <unordered_set>

// QtCore calls the hooks in this table as each object is made and destroyed.
extern "C" Q_DECL_IMPORT quintptr qtHookData[];

/// Every object made while it lives and not yet destroyed, so that a test can count those of a kind. One at a time.
class LiveObjects {
public:
    LiveObjects() {
        s_live = this;
        std::swap(qtHookData[AddHook], m_previousAdd);
        std::swap(qtHookData[RemoveHook], m_previousRemove);
    }
    ~LiveObjects() {
        std::swap(qtHookData[AddHook], m_previousAdd);
        std::swap(qtHookData[RemoveHook], m_previousRemove);
        s_live = nullptr;
    }
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    /// The live objects that inherit that class.
    int count(const char* className) {
        const std::scoped_lock lock(m_mutex);
        return int(std::ranges::count_if(m_objects, [&](QObject* object) { return object->inherits(className); }));
    }

    /// How many of them live of each most derived class, on the main thread only: another thread's may be half made.
    /// A thread pool's threads are left out, as the pool starts them while work piles up, with the machine's load, and
    /// lets them go only once they have idled a while.
    QHash<QByteArray, int> census() {
        const std::scoped_lock lock(m_mutex);
        QHash<QByteArray, int> counts;
        for (QObject* object : m_objects) {
            const QByteArray kind = object->metaObject()->className();
            if (object->thread() == QThread::currentThread() && kind != "QThreadPoolThread")
                ++counts[kind];
        }
        return counts;
    }

private:
    static constexpr int AddHook = 3;
    static constexpr int RemoveHook = 4;

    static void add(QObject* object) {
        const std::scoped_lock lock(s_live->m_mutex);
        s_live->m_objects.insert(object);
    }
    static void remove(QObject* object) {
        const std::scoped_lock lock(s_live->m_mutex);
        s_live->m_objects.erase(object);
    }

    static inline LiveObjects* s_live = nullptr;
    quintptr m_previousAdd = reinterpret_cast<quintptr>(&add);
    quintptr m_previousRemove = reinterpret_cast<quintptr>(&remove);
    std::mutex m_mutex;
    std::unordered_set<QObject*> m_objects;
};

#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

/// Owns objects that share a lifetime, and destroys them youngest first. Each may also be deleted earlier.
class ObjectPool {
public:
    ObjectPool() = default;
    Q_DISABLE_COPY_MOVE(ObjectPool)
    ~ObjectPool() { clear(); }

    void adopt(QObject* object) {
        std::erase(m_objects, nullptr);
        m_objects.emplace_back(object);
    }

    void clear() {
        while (!m_objects.empty()) {
            const QPointer<QObject> youngest = m_objects.back();
            m_objects.pop_back();
            delete youngest.data();
        }
    }

private:
    std::vector<QPointer<QObject>> m_objects;
};

#pragma once

#include "engine/Engine.h"
#include "engine/Views.h"

#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>

// QtCore calls the hooks in this table as each object is made and destroyed.
extern "C" Q_DECL_IMPORT quintptr qtHookData[];

/// Every object made while it lives and not yet destroyed, so that a test can count those of a kind. They nest: the
/// journeys keep one for their whole run, which also sees what was made before a test's own.
class LiveObjects {
public:
    LiveObjects() {
        const std::scoped_lock lock(s_mutex);
        m_outer = std::exchange(s_live, this);
        if (!m_outer) {
            qtHookData[AddHook] = reinterpret_cast<quintptr>(&add);
            qtHookData[RemoveHook] = reinterpret_cast<quintptr>(&remove);
        }
    }
    ~LiveObjects() {
        const std::scoped_lock lock(s_mutex);
        s_live = m_outer;
        if (!m_outer) {
            qtHookData[AddHook] = 0;
            qtHookData[RemoveHook] = 0;
        }
    }
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    /// The live objects that inherit that class.
    int count(const char* className) {
        const std::scoped_lock lock(s_mutex);
        return int(std::ranges::count_if(m_objects, [&](QObject* object) { return object->inherits(className); }));
    }

    /// Lets go of what only waits to go: the script garbage, which the engine collects when it chooses, what is to be
    /// deleted later, and what the window last drew of items now gone, which goes as it draws again (a journey draws
    /// only its screenshots). What is left after it is held by something.
    static void settle() {
        Engine::views().qmlEngine().collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* quick = qobject_cast<QQuickWindow*>(window); quick)
                quick->grabWindow();
        }
    }

    /// How many of them live of each most derived class, on the main thread only: another thread's may be half made.
    /// A thread pool's threads are left out, as the pool starts them while work piles up, with the machine's load, and
    /// lets them go only once they have idled a while.
    QHash<QByteArray, int> census() {
        const std::scoped_lock lock(s_mutex);
        QHash<QByteArray, int> counts;
        for (QObject* object : m_objects) {
            const QByteArray kind = object->metaObject()->className();
            if (object->thread() == QThread::currentThread() && kind != "QThreadPoolThread")
                ++counts[kind];
        }
        return counts;
    }

    /// How many connections lead out of the signals of the objects on the main thread, by class and signal: of all
    /// that the outermost one knows, as the account's events and the clock, made before this one. An object that
    /// outlives a screen and still has the screen's connections on it lists them here after it closed.
    QHash<QByteArray, int> connections() {
        const std::scoped_lock lock(s_mutex);
        const LiveObjects* outermost = this;
        while (outermost->m_outer)
            outermost = outermost->m_outer;
        QHash<QByteArray, int> counts;
        for (QObject* object : outermost->m_objects) {
            if (object->thread() != QThread::currentThread())
                continue;
            const QMetaObject* kind = object->metaObject();
            for (int index = 0; index < kind->methodCount(); ++index) {
                if (const QMetaMethod method = kind->method(index); method.methodType() == QMetaMethod::Signal) {
                    if (const int count = Receivers::of(object, method); count > 0)
                        counts[QByteArray(kind->className()) + "::" + method.name()] += count;
                }
            }
        }
        return counts;
    }

    /// What counts more in `now` than in `before`, each with how many more, sorted: empty if nothing grew.
    static QStringList grown(const QHash<QByteArray, int>& before, const QHash<QByteArray, int>& now) {
        QStringList more;
        for (auto kind = now.begin(); kind != now.end(); ++kind) {
            if (const int added = kind.value() - before.value(kind.key()); added > 0)
                more.append(QString("%1 +%2").arg(QString::fromLatin1(kind.key())).arg(added));
        }
        more.sort();
        return more;
    }

    /// Plays `round` until what it keeps for good stands (compiled views, spares, the pictures that home draws), at
    /// most four times, then as often again as `rounds` says, and checks that no kind of object, and no signal's
    /// connections, grew in each of those rounds over the one before it, once garbage and deferred deletes have gone.
    /// What piles up grows in every round, and so fails however long it is warmed; what a screen makes once, late (a
    /// canvas's texture drawn a frame after the warming stood), grows in one round only.
    static void expectNothingPilesUp(const std::function<void()>& round, int rounds = 2) {
        constexpr int MostWarmingRounds = 4;
        using Counts = QHash<QByteArray, int>;
        LiveObjects objects;
        const auto play = [&] {
            round();
            settle();
            return std::pair{objects.census(), objects.connections()};
        };
        auto kept = play();
        for (int warming = 1; warming < MostWarmingRounds; ++warming) {
            auto next = play();
            const bool stands = grown(kept.first, next.first).isEmpty() && grown(kept.second, next.second).isEmpty();
            kept = std::move(next);
            if (stands)
                break;
        }
        const auto grownKinds = [](const Counts& before, const Counts& now) {
            QSet<QByteArray> kinds;
            for (auto kind = now.begin(); kind != now.end(); ++kind) {
                if (kind.value() > before.value(kind.key()))
                    kinds.insert(kind.key());
            }
            return kinds;
        };
        // What grew in every round so far, and only that, over the counts before the rounds.
        const auto onlyThose = [](const Counts& counts, const QSet<QByteArray>& kinds) {
            Counts those;
            for (const QByteArray& kind : kinds)
                those.insert(kind, counts.value(kind));
            return those;
        };
        auto last = kept;
        std::optional<QSet<QByteArray>> objectsGrowing;
        std::optional<QSet<QByteArray>> connectionsGrowing;
        for (int next = 1; next <= rounds; ++next) {
            auto now = play();
            const QSet<QByteArray> objectsNow = grownKinds(last.first, now.first);
            const QSet<QByteArray> connectionsNow = grownKinds(last.second, now.second);
            objectsGrowing = objectsGrowing ? *objectsGrowing & objectsNow : objectsNow;
            connectionsGrowing = connectionsGrowing ? *connectionsGrowing & connectionsNow : connectionsNow;
            last = std::move(now);
        }
        EXPECT_EQ(grown(onlyThose(kept.first, *objectsGrowing), onlyThose(last.first, *objectsGrowing)), QStringList())
            << "objects grown in each of " << rounds << " rounds";
        EXPECT_EQ(grown(onlyThose(kept.second, *connectionsGrowing), onlyThose(last.second, *connectionsGrowing)),
                  QStringList())
            << "connections grown in each of " << rounds << " rounds";
    }

private:
    /// Reads an object's count of receivers, which QObject keeps to itself and its subclasses.
    struct Receivers : QObject {
        static int of(const QObject* object, const QMetaMethod& signal) {
            const QByteArray name = QByteArray::number(QSIGNAL_CODE) + signal.methodSignature();
            return (object->*(&Receivers::receivers))(name.constData());
        }
    };

    static constexpr int AddHook = 3;
    static constexpr int RemoveHook = 4;

    static void add(QObject* object) {
        const std::scoped_lock lock(s_mutex);
        for (LiveObjects* live = s_live; live; live = live->m_outer)
            live->m_objects.insert(object);
    }
    static void remove(QObject* object) {
        const std::scoped_lock lock(s_mutex);
        for (LiveObjects* live = s_live; live; live = live->m_outer)
            live->m_objects.erase(object);
    }

    static inline std::mutex s_mutex;
    static inline LiveObjects* s_live = nullptr;
    LiveObjects* m_outer = nullptr;
    std::unordered_set<QObject*> m_objects;
};

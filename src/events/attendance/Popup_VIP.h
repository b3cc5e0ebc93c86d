#pragma once

#include "profile/Portrait.h"
#include "profile/rewards/ItemControl.h"
#include "tables/RewardItems.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

#include <optional>

/// The learner's loyalty level, on home's top bar and on the profile; it opens the levels. Only the English edition
/// in Korea has loyalty levels: elsewhere it hides.
class VipButtonController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(int level MEMBER m_level NOTIFY changed)
public:
    using QObject::QObject;

    void Init();
    Q_INVOKABLE void OnClickVip();

signals:
    void changed();

private:
    bool m_shown = false;
    int m_level = 0;
};

/// The loyalty levels: the learner's points on the level's bar, and a page of rewards for each level from 1.
class Popup_VIP : public PopupBaseImpl, public SingletonPopupBase<Popup_VIP> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fraction MEMBER m_fraction NOTIFY changed)
    Q_PROPERTY(QString points MEMBER m_points NOTIFY changed)
    Q_PROPERTY(QString currentLevel MEMBER m_currentLevel NOTIFY changed)
    Q_PROPERTY(QString nextLevel MEMBER m_nextLevel NOTIFY changed)
    /// Each page: level, title and items (ItemControls).
    Q_PROPERTY(QVariantList pages MEMBER m_pages NOTIFY changed)
    Q_PROPERTY(int startPage MEMBER m_startPage NOTIFY changed)
public:
    /// Whether this edition and country have loyalty levels.
    static bool IsShown();
    static Popup_VIP* Create();
    /// The learner's loyalty points, today's attendance included.
    static int points();

    /// Where a total of points stands on its level's bar, as the loyalty levels and the attendance show it.
    struct Gauge {
        int level = 0;
        int lastLevel = 0; ///< The table's highest level.
        qreal fraction = 0;
        /// "points/next level's start", or "points/-" on the last level.
        QString points;
        QString currentLevel;
        QString nextLevel;
    };
    /// None where the level table has no level for the total.
    static std::optional<Gauge> GaugeOf(int points);

    /// The rewards of every level that a rise from one total to the other reaches, lowest level first.
    static RewardItems RewardsCrossed(int before, int after);

    /// Cells of the items that the item table knows, in the list's order.
    static QVariantList itemCells(const RewardItems& items, QObject* owner);

signals:
    void changed();

private:
    void InitInstance() override;

    qreal m_fraction = 0;
    QString m_points;
    QString m_currentLevel;
    QString m_nextLevel;
    QVariantList m_pages;
    int m_startPage = 0;
};

/// Celebrates a new loyalty level, with its rewards, which the server has paid.
class Popup_VIPLevelUp : public PopupBaseImpl, public SingletonPopupBase<Popup_VIPLevelUp> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level MEMBER m_level NOTIFY changed)
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(QVariantList items MEMBER m_items NOTIFY changed)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
public:
    /// Nothing while a tutorial plays.
    static void Create(const RewardItems& rewardItems);
    void Init(const RewardItems& rewardItems);
    Portrait* portrait() { return &m_portrait; }

signals:
    void changed();

private:
    void InitInstance() override;

    Portrait m_portrait{this};
    int m_level = 0;
    QString m_nickname;
    QVariantList m_items;
};

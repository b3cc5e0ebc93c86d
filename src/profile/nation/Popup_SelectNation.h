#pragma once

#include "tables/NationInfo.h"
#include "ui/popup/PopupBase.h"

#include <QAbstractListModel>

using NationInfoPtr = std::shared_ptr<const NationInfo>;

/// The nations on offer: every row of the table but the last.
class NationListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { Label = Qt::UserRole, Flag };

    using QAbstractListModel::QAbstractListModel;

    NationInfoPtr at(int row) const { return m_nations[row]; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Label, "label"}, {Flag, "flag"}}; }

private:
    const Rows<NationInfo> m_nations = NationInfo::All();
};

/// The list from which the learner picks a nationality.
class Popup_SelectNation : public PopupBaseImpl, public SingletonPopupBase<Popup_SelectNation> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY changed)
    Q_PROPERTY(QString currentFlag READ currentFlag NOTIFY changed)
    Q_PROPERTY(NationListModel* nations READ nations CONSTANT)
public:
    /// Gets the choice once the learner has confirmed it.
    Callback<const NationInfoPtr&> onClick;

    void Init(const NationInfoPtr& current);
    Q_INVOKABLE void OnClickRegion(int row);
    void OnSelectRegion(const NationInfoPtr& info);

    /// The nation's flag as an emoji.
    static QString flagOf(const NationInfo& nation);

    QString currentLabel() const;
    QString currentFlag() const { return m_current ? flagOf(*m_current) : QString(); }
    NationListModel* nations() { return &m_nations; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    NationListModel m_nations{this};
    NationInfoPtr m_current;
};

/// Shows the old flag beside the new one, and asks whether to change.
class Popup_ConfirmNation : public PopupBaseImpl, public SingletonPopupBase<Popup_ConfirmNation> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentFlag MEMBER m_currentFlag NOTIFY changed)
    Q_PROPERTY(QString chosenFlag MEMBER m_chosenFlag NOTIFY changed)
public:
    Popup_ConfirmNation() { AllowCancelClose = true; }

    void Init(const QString& currentFlag, const QString& chosenFlag, Callback<> callback);
    Q_INVOKABLE void OnClickChange();

signals:
    void changed();

private:
    QString m_currentFlag;
    QString m_chosenFlag;
    Callback<> m_callback;
};

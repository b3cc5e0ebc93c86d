#pragma once

#include "protocol/Forward.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The toggle that bookmarks one card. All the toggles of a card move together.
class BookmarkControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive NOTIFY changed)
    Q_PROPERTY(bool value READ Value NOTIFY changed)
public:
    explicit BookmarkControl(QObject* parent = nullptr);

    /// Shows the toggle if the learner has obtained the card.
    void Init(ContentsType contentsType, int cardIndex);
    void SetActive(bool value);
    bool isActive() const { return m_isActive; }
    bool Value() const { return m_isOn; }
    /// Moves the toggle alone.
    void SetValue(bool value);

    /// Flips the toggle, and the bookmark with it.
    Q_INVOKABLE void OnClickBookmark();

signals:
    void changed();

private:
    ContentsType m_contentsType{};
    int m_cardIndex = 0;
    bool m_isActive = false;
    bool m_isOn = false;
};

#pragma once

#include "cards/CardDescriptionControl.h"

#include <QVariantList>

struct Card;

/// The course's cover, and the card's previews one at a time.
class StudyPreviewPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study popup makes its pages")
    Q_PROPERTY(QString coverUrl MEMBER m_coverUrl NOTIFY changed)
    Q_PROPERTY(QString descriptionTitle READ descriptionTitle NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
public:
    using QObject::QObject;

    bool IsInit = false;
    void Init(const Card& card);
    Q_INVOKABLE void OnClickNext() { show(m_PreviewCount + 1); }
    Q_INVOKABLE void OnClickPrevious() { show(m_PreviewCount - 1); }

    QString descriptionTitle() const;
    QString description() const;
    QString message() const;
    QString imageUrl() const;
    bool hasNext() const { return m_PreviewCount + 1 < m_count; }
    bool hasPrevious() const { return m_PreviewCount > 0; }

signals:
    void changed();

private:
    void show(int index);

    std::shared_ptr<const Card> m_card;
    QString m_coverUrl;
    int m_PreviewCount = 0;
    int m_count = 0;
};

/// The chunks of the card's sentence, its interpretation and its explanations.
class StudyTipsPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study popup makes its pages")
    Q_PROPERTY(QStringList chunks MEMBER m_chunks NOTIFY changed)
    Q_PROPERTY(QString interpretation MEMBER m_interpretation NOTIFY changed)
    /// Each a map of "title" and "content".
    Q_PROPERTY(QVariantList tips MEMBER m_tips NOTIFY changed)
public:
    using QObject::QObject;

    bool IsInit = false;
    void Init(const Card& card);

signals:
    void changed();

private:
    QStringList m_chunks;
    QString m_interpretation;
    QVariantList m_tips;
};

/// Looks the card's words up in a dictionary on the web, which opens in the browser.
class StudyDictionaryPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study popup makes its pages")
    Q_PROPERTY(QStringList chunks MEMBER m_chunks NOTIFY changed)
    Q_PROPERTY(QString interpretation MEMBER m_interpretation NOTIFY changed)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY changed)
    Q_PROPERTY(bool offline MEMBER m_isOffline NOTIFY changed)
public:
    using QObject::QObject;

    bool IsInit = false;
    void Init(const Card& card);
    /// The search for a text, or the dictionary's first page for none.
    Q_INVOKABLE void OnClickExample(const QString& example);
    Q_INVOKABLE void OnClickOpen();

    static QString defaultAddress();
    static QString searchAddress();

signals:
    void changed();

private:
    QStringList m_chunks;
    QString m_interpretation;
    QString m_address;
    bool m_isOffline = false;
};

/// What a learner writes on a card, as it is tested and sent: without the characters outside the basic plane, emoji
/// among them, without markup tags and without what no one may be shown; line breaks stay.
QString cleanedWriting(const QString& text);

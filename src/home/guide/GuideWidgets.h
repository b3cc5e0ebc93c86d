#pragma once

#include "engine/Routine.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>

// The elements that the tutorials lay over a screen. Those of one learning guide say so with `learningGuide`; the
// tutor's box and the background act on all of those together.

/// A guide's box of words, its text sized to fit within the box's limits.
class GuideWordsBox : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool learningGuide MEMBER m_isLearningGuide CONSTANT)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(int maxWidth MEMBER m_maxWidth NOTIFY changed)
    Q_PROPERTY(int maxHeight MEMBER m_maxHeight NOTIFY changed)
    Q_PROPERTY(int fontSize MEMBER m_fontSize NOTIFY changed)
    Q_PROPERTY(bool autoSize MEMBER m_isAutoSize NOTIFY changed)
public:
    using QQuickItem::QQuickItem;

    /// −1 is no limit.
    void SetFitter(int width, int height);
    void setText(const QString& text);
    void setFont(int size, bool isAutoSize);

signals:
    void changed();

private:
    bool m_isLearningGuide = true;
    QString m_text;
    int m_maxWidth = -1;
    int m_maxHeight = -1;
    int m_fontSize = 36;
    bool m_isAutoSize = true;
};

/// A message joined to what it points at by two lines, with a ring pulsing there.
class GuideTextBox : public GuideWordsBox {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lineHeight MEMBER m_lineHeight NOTIFY changed)
    Q_PROPERTY(int line2Height MEMBER m_line2Height NOTIFY changed)
    /// The box's scale, which its text shares, so that a flipped box keeps its text readable.
    Q_PROPERTY(QPointF boxScale MEMBER m_boxScale NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
public:
    explicit GuideTextBox(QQuickItem* parent = nullptr);

    void SetHorizontalFlip(bool flip);
    void SetVerticalFlip(bool flip);
    void SetLine(int lineSize);
    void SetLine_2(int lineSize);
    void SetColor(qreal r, qreal g, qreal b, qreal a);

    QPointF boxScale() const { return m_boxScale; }

private:
    int m_lineHeight = 120;
    int m_line2Height = 80;
    QPointF m_boxScale{1, 1};
    /// None of its own until one is set: the theme's colours then.
    QColor m_color{Qt::transparent};
};

/// The tutor's speech box, which the learner folds away, hiding the guide with it, and then may drag about.
class GuideNiloTextBox : public GuideWordsBox {
    Q_OBJECT
    QML_ELEMENT
    /// On: unfolded.
    Q_PROPERTY(bool nilo READ nilo WRITE setNilo NOTIFY changed)
    Q_PROPERTY(bool draggable READ draggable NOTIFY changed)
    Q_PROPERTY(qreal boxScale MEMBER m_boxScale NOTIFY changed)
public:
    explicit GuideNiloTextBox(QQuickItem* parent = nullptr);

    bool nilo() const { return m_isNilo; }
    /// As a tap on its toggle: the box folds or unfolds, and the guide with it.
    Q_INVOKABLE void setNilo(bool on);
    Q_INVOKABLE void OnToggleNilo(bool value);
    /// Moves the box by a pointer's movement while it is folded.
    Q_INVOKABLE void OnDrag(QPointF delta);
    void SetDraggable(bool value);
    bool draggable() const { return m_isDraggable; }

    void setHorizontalFlip(bool flip);

private:
    bool m_isNilo = true;
    bool m_isDraggable = false;
    qreal m_boxScale = 1;
    QList<QPointer<QQuickItem>> m_Guides;
    bool m_isFound = false;
};

/// The dim background behind a learning guide. A tap on it, 2 s after it shows, folds the tutor's box or else
/// hides the guide.
class GuideBackground : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool learningGuide MEMBER m_isLearningGuide CONSTANT)
    Q_PROPERTY(bool enableTouch READ enableTouch WRITE setEnableTouch NOTIFY changed)
    Q_PROPERTY(bool touchable READ touchable NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
public:
    explicit GuideBackground(QQuickItem* parent = nullptr);

    bool enableTouch() const { return m_enableTouch; }
    void setEnableTouch(bool on);
    /// Whether its tap receiver is on.
    bool touchable() const { return m_isTouchable; }
    Q_INVOKABLE void OnClickBackground();
    void SetColor(qreal r, qreal g, qreal b, qreal a);

signals:
    void changed();

private:
    void shown();

    bool m_isLearningGuide = true;
    bool m_enableTouch = true;
    bool m_isTouchable = false;
    QColor m_color{0x23, 0x26, 0x4A, 0x80};
    QList<QPointer<QQuickItem>> m_Guides;
    bool m_isFound = false;
    Routine m_arming;
};

/// Fills a list of texts from string keys, pair by pair, when it starts.
class GuideTextManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList texts MEMBER m_texts NOTIFY changed)
    Q_PROPERTY(QStringList tableKeys MEMBER m_tableKeys NOTIFY changed)
public:
    Q_INVOKABLE void start();

signals:
    void changed();

private:
    QStringList m_texts;
    QStringList m_tableKeys;
};

namespace LearningGuide {
/// The learning-guide elements shown now, in the order drawn.
QList<QPointer<QQuickItem>> shown(const QQuickItem* anyItem);
} // namespace LearningGuide

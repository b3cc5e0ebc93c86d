/*
 * Gives visible controls a common base that takes the mouse and touch events itself and leaves to
 * subclasses what a press, a move, a release and a cancel mean. Paddings are worked out on each
 * read, from a side's own value to its axis to the common padding, so the results are not stored
 * and cannot go stale. Side and axis writes go through setSide(), and inset writes through
 * setInsets(). The content item and the background are held by pointers that clear themselves, and
 * the protected helpers let a subclass add further child items, as SlideControl does with its
 * handle.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <functional>

/// What the kit's controls share: a background that fills them less its insets, a content item laid inside their
/// padding, and the keyboard focus that a ring shows only when the keyboard brought it.
class KitControl : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding RESET resetTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding RESET resetLeftPadding NOTIFY leftPaddingChanged)
    Q_PROPERTY(
        qreal rightPadding READ rightPadding WRITE setRightPadding RESET resetRightPadding NOTIFY rightPaddingChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding RESET resetBottomPadding NOTIFY
                   bottomPaddingChanged)
    Q_PROPERTY(qreal horizontalPadding READ horizontalPadding WRITE setHorizontalPadding RESET resetHorizontalPadding
                   NOTIFY horizontalPaddingChanged)
    Q_PROPERTY(qreal verticalPadding READ verticalPadding WRITE setVerticalPadding RESET resetVerticalPadding NOTIFY
                   verticalPaddingChanged)
    Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY topInsetChanged)
    Q_PROPERTY(qreal leftInset READ leftInset WRITE setLeftInset NOTIFY leftInsetChanged)
    Q_PROPERTY(qreal rightInset READ rightInset WRITE setRightInset NOTIFY rightInsetChanged)
    Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY bottomInsetChanged)
    Q_PROPERTY(QQuickItem* contentItem READ contentItem WRITE setContentItem NOTIFY contentItemChanged)
    Q_PROPERTY(QQuickItem* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(qreal implicitContentWidth READ implicitContentWidth NOTIFY implicitContentWidthChanged)
    Q_PROPERTY(qreal implicitContentHeight READ implicitContentHeight NOTIFY implicitContentHeightChanged)
    Q_PROPERTY(Qt::FocusPolicy focusPolicy READ focusPolicy WRITE setFocusPolicy NOTIFY focusPolicyChanged)
    Q_PROPERTY(bool visualFocus READ visualFocus NOTIFY visualFocusChanged)

public:
    explicit KitControl(QQuickItem* parent = nullptr);

    // The last fallback: a change here shows on a side only where neither the side nor its axis
    // has a value of its own.
    qreal padding() const { return m_padding; }
    void setPadding(qreal padding);
    qreal topPadding() const { return side(m_top, m_vertical); }
    qreal leftPadding() const { return side(m_left, m_horizontal); }
    qreal rightPadding() const { return side(m_right, m_horizontal); }
    qreal bottomPadding() const { return side(m_bottom, m_vertical); }
    // An axis falls back on the common padding and takes no notice of its sides: with a padding of
    // 8 and only a left padding of 20, this still gives 8 while leftPadding() gives 20.
    qreal horizontalPadding() const { return m_horizontal.value_or(m_padding); }
    qreal verticalPadding() const { return m_vertical.value_or(m_padding); }
    // Setting a side pins it, even at the value it already showed, so later changes to its axis or
    // to the common padding no longer reach it.
    void setTopPadding(qreal value) { setSide(m_top, value); }
    void setLeftPadding(qreal value) { setSide(m_left, value); }
    void setRightPadding(qreal value) { setSide(m_right, value); }
    void setBottomPadding(qreal value) { setSide(m_bottom, value); }
    void setHorizontalPadding(qreal value) { setSide(m_horizontal, value); }
    void setVerticalPadding(qreal value) { setSide(m_vertical, value); }
    // A reset is not the same as setting 0: it empties the side's own value, so that the side
    // follows its axis again, or the common padding where the axis has none.
    void resetTopPadding() { setSide(m_top, std::nullopt); }
    void resetLeftPadding() { setSide(m_left, std::nullopt); }
    void resetRightPadding() { setSide(m_right, std::nullopt); }
    void resetBottomPadding() { setSide(m_bottom, std::nullopt); }
    void resetHorizontalPadding() { setSide(m_horizontal, std::nullopt); }
    void resetVerticalPadding() { setSide(m_vertical, std::nullopt); }
    // The room left for content, held at zero for a control narrower than its paddings: a width of
    // 10 with 8 on the left and 8 on the right gives 0, not -6. SlideControl measures its track
    // from this.
    qreal availableWidth() const { return std::max(0.0, width() - leftPadding() - rightPadding()); }
    qreal availableHeight() const { return std::max(0.0, height() - topPadding() - bottomPadding()); }

    qreal topInset() const { return m_insets.top(); }
    qreal leftInset() const { return m_insets.left(); }
    qreal rightInset() const { return m_insets.right(); }
    qreal bottomInset() const { return m_insets.bottom(); }
    // Each inset setter passes on all four margins with one replaced. QMarginsF takes them as
    // left, top, right, bottom, so the value must stand in its own place in that order or another
    // side would change.
    void setTopInset(qreal value) { setInsets({m_insets.left(), value, m_insets.right(), m_insets.bottom()}); }
    void setLeftInset(qreal value) { setInsets({value, m_insets.top(), m_insets.right(), m_insets.bottom()}); }
    void setRightInset(qreal value) { setInsets({m_insets.left(), m_insets.top(), value, m_insets.bottom()}); }
    void setBottomInset(qreal value) { setInsets({m_insets.left(), m_insets.top(), m_insets.right(), value}); }

    QQuickItem* contentItem() const { return m_content; }
    void setContentItem(QQuickItem* item);
    QQuickItem* background() const { return m_background; }
    void setBackground(QQuickItem* item);
    // Zero while there is no content item, and also after the item has been destroyed elsewhere,
    // because the QPointer then reads as null.
    qreal implicitContentWidth() const { return m_content ? m_content->implicitWidth() : 0; }
    qreal implicitContentHeight() const { return m_content ? m_content->implicitHeight() : 0; }

    Qt::FocusPolicy focusPolicy() const { return m_focusPolicy; }
    void setFocusPolicy(Qt::FocusPolicy policy);
    // Has no setter, since it tells how the focus arrived and is not something that QML may
    // choose.
    bool visualFocus() const { return m_visualFocus; }

signals:
    void paddingChanged();
    void topPaddingChanged();
    void leftPaddingChanged();
    void rightPaddingChanged();
    void bottomPaddingChanged();
    void horizontalPaddingChanged();
    void verticalPaddingChanged();
    void topInsetChanged();
    void leftInsetChanged();
    void rightInsetChanged();
    void bottomInsetChanged();
    void contentItemChanged();
    void backgroundChanged();
    void implicitContentWidthChanged();
    void implicitContentHeightChanged();
    void focusPolicyChanged();
    void visualFocusChanged();

protected:
    // An override has to call this one as well, as SlideControl does before it bounds its value.
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void focusInEvent(QFocusEvent* event) override;
    // TapControl extends this to drop a press that the keyboard began, and calls this version
    // first.
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    /// What a press, a move and a release of the left button or of the first finger do, and a touch taken away.
    virtual void press(QPointF point) = 0;
    virtual void move(QPointF point) = 0;
    virtual void release(QPointF point) = 0;
    virtual void cancel() = 0;
    /// The finger that the control follows, -1 for none.
    int touchId() const { return m_touchId; }
    /// Takes the focus that a press gives, as the focus policy asks.
    void focusOnPress();
    /// Lays the content item and the background out again.
    virtual void layOut();
    /// Makes the item one of the control's children, and lets go of one that it no longer holds.
    void adopt(QQuickItem* item);
    // Both this and adopt() can be handed null: SlideControl::setHandle() passes the old handle
    // even if there was none, and the new one even if it clears the handle.
    void letGo(QQuickItem* item);

private:
    // Picks the nearest value that is set. With a padding of 8, a vertical padding of 12 and no
    // top padding, the top gives 12; a top padding set to 0 then gives 0, because a set zero still
    // counts as set.
    qreal side(const std::optional<qreal>& own, const std::optional<qreal>& axis) const {
        return own.value_or(axis.value_or(m_padding));
    }
    // Takes the stored optional by reference, so that one function serves the four sides and both
    // axes; an empty value clears it.
    void setSide(std::optional<qreal>& side, std::optional<qreal> value);
    /// Tells of each side whose padding the change has moved.
    void changePadding(const std::function<void()>& change);
    // Takes the four insets together, so a caller that changes one must pass the other three as
    // they stand.
    void setInsets(const QMarginsF& insets);
    void placeBackground();

    qreal m_padding = 0;
    // Empty means not set, which differs from 0. A plain number could not tell a side that follows
    // its axis from one that is meant to have no padding.
    std::optional<qreal> m_top, m_left, m_right, m_bottom, m_horizontal, m_vertical;
    QMarginsF m_insets;
    // A QPointer does not own its item and turns null when the item is destroyed, so a read
    // through it needs a null test first.
    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_background;
    QMetaObject::Connection m_contentWidth, m_contentHeight;
    // A background given its own size keeps it on that axis, unless insets are set.
    bool m_backgroundOwnWidth = false;
    bool m_backgroundOwnHeight = false;
    // Focus comes by Tab and by click until another policy is set.
    Qt::FocusPolicy m_focusPolicy = Qt::StrongFocus;
    bool m_visualFocus = false;
    // Stays -1 during a press by mouse or keyboard, which is how TapControl tells those from a
    // touch when it loses the focus.
    int m_touchId = -1;
};

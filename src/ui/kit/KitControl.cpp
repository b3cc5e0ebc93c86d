/*
 * Lays out a content item within the paddings and a background within the insets, and turns mouse
 * and touch input into the same four calls: press, move, release and cancel. A change of padding
 * or size goes through layOut, which places both items, while a change of insets places the
 * background alone. Focus that came by the keyboard is tracked apart from other focus, as
 * visualFocus.
 */
#include "ui/kit/KitControl.h"

#include <array>

namespace {

/// Whether an item has a size of its own on each axis, set or bound, which the control then leaves alone.
struct SizeOf : QQuickItem {
    using QQuickItem::heightValid;
    using QQuickItem::widthValid;
};

bool hasOwnWidth(const QQuickItem* item) {
    // widthValid is protected in QQuickItem. The using declaration in SizeOf makes it public
    // there, yet the pointer taken through it is still one to a QQuickItem member, so it works on
    // any item without a cast.
    return (item->*(&SizeOf::widthValid))();
}

bool hasOwnHeight(const QQuickItem* item) {
    return (item->*(&SizeOf::heightValid))();
}

} // namespace

KitControl::KitControl(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // With this, Qt hands touches to touchEvent; without it they would arrive as mouse events made
    // from the touch.
    setAcceptTouchEvents(true);
}

void KitControl::changePadding(const std::function<void()>& change) {
    // One stored value can feed several paddings, so all six are read before and after the change,
    // and only those that moved are announced.
    const std::array before{topPadding(),    leftPadding(),       rightPadding(),
                            bottomPadding(), horizontalPadding(), verticalPadding()};
    change();
    const std::array after{topPadding(),    leftPadding(),       rightPadding(),
                           bottomPadding(), horizontalPadding(), verticalPadding()};
    // In the same order as the two arrays above: entry i announces the padding at i.
    const std::array notify{&KitControl::topPaddingChanged,        &KitControl::leftPaddingChanged,
                            &KitControl::rightPaddingChanged,      &KitControl::bottomPaddingChanged,
                            &KitControl::horizontalPaddingChanged, &KitControl::verticalPaddingChanged};
    for (size_t i = 0; i < notify.size(); ++i)
        if (before[i] != after[i])
            emit(this->*notify[i])();
    layOut();
}

void KitControl::setPadding(qreal padding) {
    // The comparison is relative, so coming from 0 even a tiny padding counts as a change.
    if (qFuzzyCompare(m_padding, padding))
        return;
    changePadding([&] { m_padding = padding; });
    emit paddingChanged();
}

void KitControl::setSide(std::optional<qreal>& side, std::optional<qreal> value) {
    // Unset and 0 are different values here, so giving an unset side 0 is a change, and an empty
    // value unsets it again.
    if (side != value)
        changePadding([&] { side = value; });
}

void KitControl::setInsets(const QMarginsF& insets) {
    if (insets == m_insets)
        return;
    const QMarginsF before = std::exchange(m_insets, insets);
    if (before.top() != insets.top())
        emit topInsetChanged();
    if (before.left() != insets.left())
        emit leftInsetChanged();
    if (before.right() != insets.right())
        emit rightInsetChanged();
    if (before.bottom() != insets.bottom())
        emit bottomInsetChanged();
    // Insets do not touch the content, so a full layOut is not needed.
    placeBackground();
}

void KitControl::adopt(QQuickItem* item) {
    if (item && item->parentItem() != this)
        item->setParentItem(this);
}

void KitControl::letGo(QQuickItem* item) {
    // An item that has since moved to another parent is left there. Letting go only unparents the
    // item and does not delete it.
    if (item && item->parentItem() == this)
        item->setParentItem(nullptr);
}

void KitControl::setContentItem(QQuickItem* item) {
    if (item == m_content)
        return;
    // Cut first, or a later change in the old content's size would be announced as this control's
    // own.
    disconnect(m_contentWidth);
    disconnect(m_contentHeight);
    letGo(m_content);
    m_content = item;
    if (item) {
        m_contentWidth =
            connect(item, &QQuickItem::implicitWidthChanged, this, &KitControl::implicitContentWidthChanged);
        m_contentHeight =
            connect(item, &QQuickItem::implicitHeightChanged, this, &KitControl::implicitContentHeightChanged);
        // Made in the declaration, the content stands over the other children once all are made, as it is placed then.
        if (isComponentComplete())
            adopt(item);
    }
    emit contentItemChanged();
    // The new content brings its own implicit size without any change signal from it, so both are
    // announced here.
    emit implicitContentWidthChanged();
    emit implicitContentHeightChanged();
    layOut();
}

void KitControl::setBackground(QQuickItem* item) {
    if (item == m_background)
        return;
    letGo(m_background);
    m_background = item;
    if (item) {
        // Asked before placeBackground runs, since the size set there would itself count as the
        // item's own from then on.
        m_backgroundOwnWidth = hasOwnWidth(item);
        m_backgroundOwnHeight = hasOwnHeight(item);
        // A background with a z of its own keeps it. At -1 it lies beneath the content and the
        // other children.
        if (qFuzzyIsNull(item->z()))
            item->setZ(-1);
        adopt(item);
    }
    emit backgroundChanged();
    placeBackground();
}

void KitControl::componentComplete() {
    QQuickItem::componentComplete();
    adopt(m_content);
    layOut();
}

void KitControl::layOut() {
    if (m_content) {
        m_content->setPosition({leftPadding(), topPadding()});
        m_content->setSize({availableWidth(), availableHeight()});
    }
    placeBackground();
}

void KitControl::placeBackground() {
    if (!m_background)
        return;
    // The background fills each axis on which it has no size of its own, and an inset on either
    // side overrides such a size. In a control 100 wide, insets of 10 on the left and 5 on the
    // right give x 10 and width 85.
    if (!m_backgroundOwnWidth || !qFuzzyIsNull(m_insets.left()) || !qFuzzyIsNull(m_insets.right())) {
        m_background->setX(m_insets.left());
        m_background->setWidth(width() - m_insets.left() - m_insets.right());
    }
    if (!m_backgroundOwnHeight || !qFuzzyIsNull(m_insets.top()) || !qFuzzyIsNull(m_insets.bottom())) {
        m_background->setY(m_insets.top());
        m_background->setHeight(height() - m_insets.top() - m_insets.bottom());
    }
}

void KitControl::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no layout, as the children's positions are relative to the control.
    if (newGeometry.size() != oldGeometry.size())
        layOut();
}

void KitControl::setFocusPolicy(Qt::FocusPolicy policy) {
    if (policy == m_focusPolicy)
        return;
    m_focusPolicy = policy;
    // The policy is a set of bits: StrongFocus holds both the Tab and the click bit, so it passes
    // here and in focusOnPress, while ClickFocus alone takes the control out of the Tab order.
    setActiveFocusOnTab((policy & Qt::TabFocus) == Qt::TabFocus);
    emit focusPolicyChanged();
}

void KitControl::focusOnPress() {
    if ((m_focusPolicy & Qt::ClickFocus) == Qt::ClickFocus)
        forceActiveFocus(Qt::MouseFocusReason);
}

void KitControl::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    // Can also turn the flag off, when focus arrives again for another reason.
    if (byKeyboard != m_visualFocus) {
        m_visualFocus = byKeyboard;
        emit visualFocusChanged();
    }
}

void KitControl::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    if (std::exchange(m_visualFocus, false))
        emit visualFocusChanged();
}

void KitControl::mousePressEvent(QMouseEvent* event) {
    press(event->position());
    // Accepting the press makes this item the mouse grabber, so the moves and the release come
    // here too.
    event->accept();
}

void KitControl::mouseMoveEvent(QMouseEvent* event) {
    move(event->position());
    event->accept();
}

void KitControl::mouseReleaseEvent(QMouseEvent* event) {
    release(event->position());
    event->accept();
}

void KitControl::mouseUngrabEvent() {
    // Another item, such as a Flickable that starts to scroll, took the mouse, so no release will
    // follow this press.
    cancel();
}

void KitControl::touchEvent(QTouchEvent* event) {
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        // No release follows a cancelled touch, and an id kept here would shut out every later
        // finger.
        m_touchId = -1;
        cancel();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        // One finger is followed at a time. If finger 5 presses and finger 6 joins it, 6 is
        // ignored; once 5 lifts, 6 is still not taken up, since only a new press is.
        if (m_touchId == -1 && point.state() == QEventPoint::Pressed)
            m_touchId = point.id();
        if (point.id() != m_touchId)
            continue;
        if (point.state() == QEventPoint::Pressed) {
            press(point.position());
        } else if (point.state() == QEventPoint::Updated) {
            move(point.position());
        } else if (point.state() == QEventPoint::Released) {
            // Freed before release runs, so that whatever it sets off finds no finger being
            // followed.
            m_touchId = -1;
            release(point.position());
        }
    }
}

void KitControl::touchUngrabEvent() {
    m_touchId = -1;
    cancel();
}

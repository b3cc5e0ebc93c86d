/*
 * Holds the state of the tutorial overlays and shows or hides one guide's elements as a group.
 * LearningGuide::shown() collects the visible items marked `learningGuide`; the tutor's box and
 * the background each call it on first use and keep their own list, so later arrivals are not in
 * it. A background tap, once armed, folds the tutor's box through setNilo(), which hides the
 * others, or without such a box hides the whole list.
 */
#include "home/guide/GuideWidgets.h"

#include "tables/StringTable.h"

#include <QQuickWindow>

namespace {

constexpr double BackgroundArmDelay = 2;

void collect(QQuickItem* item, QList<QPointer<QQuickItem>>& found) {
    if (!item || !item->isVisible())
        return;
    // An item without this property yields an invalid variant, which reads as false. Marked items
    // may nest, so the search goes on into their children.
    if (item->property("learningGuide").toBool())
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, found);
}

} // namespace

QList<QPointer<QQuickItem>> LearningGuide::shown(const QQuickItem* anyItem) {
    QList<QPointer<QQuickItem>> found;
    QQuickItem* root = anyItem && anyItem->window() ? anyItem->window()->contentItem() : nullptr;
    // An item not yet in a window is searched from its topmost parent instead. A null item leaves
    // the root null and the list empty.
    if (!root && anyItem) {
        root = const_cast<QQuickItem*>(anyItem);
        while (root->parentItem())
            root = root->parentItem();
    }
    collect(root, found);
    return found;
}

void GuideWordsBox::SetFitter(int width, int height) {
    m_maxWidth = width;
    m_maxHeight = height;
    emit changed();
}

void GuideWordsBox::setText(const QString& text) {
    m_text = text;
    emit changed();
}

void GuideWordsBox::setFont(int size, bool isAutoSize) {
    m_fontSize = size;
    m_isAutoSize = isAutoSize;
    emit changed();
}

GuideTextBox::GuideTextBox(QQuickItem* parent) : GuideWordsBox(parent) {}

void GuideTextBox::SetHorizontalFlip(bool flip) {
    // This puts y back to 1 while SetVerticalFlip() keeps x, so for both flips call this one
    // first.
    m_boxScale = {flip ? -1.0 : 1.0, 1};
    emit changed();
}

void GuideTextBox::SetVerticalFlip(bool flip) {
    m_boxScale = {m_boxScale.x(), flip ? -1.0 : 1.0};
    emit changed();
}

void GuideTextBox::SetLine(int lineSize) {
    m_lineHeight = lineSize;
    emit changed();
}

void GuideTextBox::SetLine_2(int lineSize) {
    m_line2Height = lineSize;
    emit changed();
}

void GuideTextBox::SetColor(qreal r, qreal g, qreal b, qreal a) {
    m_color = QColor::fromRgbF(float(r), float(g), float(b), float(a));
    emit changed();
}

GuideNiloTextBox::GuideNiloTextBox(QQuickItem* parent) : GuideWordsBox(parent) {}

void GuideNiloTextBox::setNilo(bool on) {
    if (on == m_isNilo)
        return;
    m_isNilo = on;
    emit changed();
    OnToggleNilo(on);
}

void GuideNiloTextBox::OnToggleNilo(bool value) {
    // Gathered once, before anything is hidden: a fresh search while folded would miss the very
    // items that unfolding must show again.
    if (!std::exchange(m_isFound, true))
        m_Guides = LearningGuide::shown(this);
    for (const QPointer<QQuickItem>& guide : std::as_const(m_Guides)) {
        // The box leaves itself out, so that it stays on screen to be unfolded. Items deleted
        // since the search read as null.
        if (guide && guide != this)
            guide->setVisible(value);
    }
    SetDraggable(!value);
}

void GuideNiloTextBox::OnDrag(QPointF delta) {
    if (m_isDraggable)
        setPosition(position() + delta);
}

void GuideNiloTextBox::SetDraggable(bool value) {
    m_isDraggable = value;
    emit changed();
}

void GuideNiloTextBox::setHorizontalFlip(bool flip) {
    m_boxScale = flip ? -1 : 1;
    emit changed();
}

GuideBackground::GuideBackground(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible())
            shown();
    });
    shown();
}

void GuideBackground::shown() {
    m_isTouchable = false;
    emit changed();
    m_arming = after(this, BackgroundArmDelay, [this] {
        // The setting is read when the wait ends, so touch switched off meanwhile stays off.
        m_isTouchable = m_enableTouch;
        emit changed();
    });
}

void GuideBackground::setEnableTouch(bool on) {
    m_enableTouch = on;
    // Switching off acts at once; switching on only counts when a wait next ends.
    if (!on)
        m_isTouchable = false;
    emit changed();
}

void GuideBackground::OnClickBackground() {
    if (!m_isTouchable)
        return;
    if (!std::exchange(m_isFound, true))
        m_Guides = LearningGuide::shown(this);
    GuideNiloTextBox* nilo = nullptr;
    for (const QPointer<QQuickItem>& guide : std::as_const(m_Guides)) {
        // The last match in the list wins, and an item that only bears the name without being that
        // type gives null.
        if (guide && guide->objectName().contains("GuideNiloTextBox"))
            nilo = qobject_cast<GuideNiloTextBox*>(guide.data());
    }
    if (nilo) {
        nilo->setNilo(false);
        return;
    }
    for (const QPointer<QQuickItem>& guide : std::as_const(m_Guides)) {
        if (guide)
            guide->setVisible(false);
    }
}

void GuideBackground::SetColor(qreal r, qreal g, qreal b, qreal a) {
    m_color = QColor::fromRgbF(float(r), float(g), float(b), float(a));
    emit changed();
}

void GuideTextManager::start() {
    // The length of `texts` decides: 3 texts with 2 keys leave the third empty, and surplus keys
    // are not used.
    for (qsizetype i = 0; i < m_texts.size(); ++i)
        m_texts[i] = i < m_tableKeys.size() ? StringTable::GetString(m_tableKeys.at(i)) : QString();
    emit changed();
}

/*
 * Lays out child items in centred lines under one common scale. Changes to the item, its settings
 * or its children merely request a polish, so that several of them lead to one layout in
 * updatePolish(). That breaks the lines, lowers the scale until they fit, and then places the
 * items. breakLines() and extent() count in unscaled units; the scale is applied to their results.
 */
#include "lesson/questions/FittedFlow.h"

namespace {

constexpr qreal ShrinkStep = 0.95;

} // namespace

FittedFlow::FittedFlow(QQuickItem* parent) : QQuickItem(parent) {
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, changed, this, &QQuickItem::polish);
    connect(this, &FittedFlow::settingsChanged, this, &QQuickItem::polish);
}

void FittedFlow::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) {
        // Items scale about their centre by default, which would shift a shrunken one away from
        // the position that updatePolish() gives it.
        data.item->setTransformOrigin(TopLeft);
        for (const auto changed :
             {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::visibleChanged})
            connect(data.item, changed, this, &QQuickItem::polish);
    }
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        polish();
    QQuickItem::itemChange(change, data);
}

// An item wider than the line still gets a line, to itself.
QList<FittedFlow::Line> FittedFlow::breakLines(qreal lineWidth) const {
    QList<Line> lines;
    for (QQuickItem* item : childItems()) {
        if (!item->isVisible() || item->implicitWidth() <= 0)
            continue;
        // Starting at minus one spacing cancels the spacing added with the first item. With a
        // spacing of 10, items of 30 and 40 make -10 + 10 + 30 = 30, then 80. extent() does the
        // same with the line spacing.
        if (lines.isEmpty() || lines.last().size.width() + m_spacing + item->implicitWidth() > lineWidth)
            lines.append({.items = {}, .size = {-m_spacing, 0}});
        Line& line = lines.last();
        line.items.append(item);
        line.size = {line.size.width() + m_spacing + item->implicitWidth(),
                     std::max(line.size.height(), item->implicitHeight())};
    }
    return lines;
}

QSizeF FittedFlow::extent(const QList<Line>& lines) const {
    QSizeF total(0, lines.isEmpty() ? 0 : -m_lineSpacing);
    for (const Line& line : lines)
        total = {std::max(total.width(), line.size.width()), total.height() + m_lineSpacing + line.size.height()};
    return total;
}

void FittedFlow::updatePolish() {
    qreal fit = 1;
    QList<Line> lines = breakLines(width());
    const auto overflows = [&] {
        const QSizeF size = extent(lines) * fit;
        return size.width() > width() || size.height() > m_maximumHeight;
    };
    // Smaller items leave room for more in a line, so the lines are broken anew at each step. With
    // a minimum of 0.9 the scale goes to 0.95 and 0.9025 and stops there, even if the lines still
    // overflow.
    while (overflows() && fit * ShrinkStep >= m_minimumScale) {
        fit *= ShrinkStep;
        lines = breakLines(width() / fit);
    }

    const qreal contentHeight = extent(lines).height() * fit;
    // Set before height() is read: without an explicit height, the item's height follows this one,
    // and the lines then start at the top.
    setImplicitHeight(contentHeight);
    qreal top = (height() - contentHeight) / 2;
    for (const Line& line : std::as_const(lines)) {
        qreal left = (width() - line.size.width() * fit) / 2;
        for (QQuickItem* item : line.items) {
            item->setScale(fit);
            item->setPosition({left, top});
            left += (item->implicitWidth() + m_spacing) * fit;
        }
        top += (line.size.height() + m_lineSpacing) * fit;
    }
}

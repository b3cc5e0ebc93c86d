#pragma once

#include <QString>

/// A text as rich text in which every character shows as it stands, with its line breaks.
QString plainRichText(QStringView text);

/// What another learner or a mail wrote, as rich text: every character shows as it stands, but for the link tags
/// whose target is an http or https address, which become links drawn in `color`.
QString linksOnlyRichText(const QString& text, const QString& color = QStringLiteral("#2D2DFF"));

#pragma once

#include <QString>

/// What another learner or a mail wrote, as rich text: every character shows as it stands, but for the link tags
/// whose target is an http or https address, which become links drawn in `color`.
QString linksOnlyRichText(const QString& text, const QString& color = QStringLiteral("#2D2DFF"));

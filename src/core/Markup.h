#pragma once

#include <QString>

/// Turns the game's markup into text for `Text.RichText`. Whatever is not one of these tags is shown as it stands:
///
///     <color=#RRGGBB> <color=#RRGGBBAA> <color=red>   <size=75%> <size=50>   <b> <i> <u> <s>   <link="target">
///     <br> <space=.1em>   and the short colour form [RRGGBB]...[-]
///
/// Tags need not nest or be closed. A percentage is of `basePixelSize`. Blanks and line breaks are kept.
QString toRichText(const QString& text, qreal basePixelSize);

/// The same text without its tags.
QString stripMarkup(const QString& text);

/// Text that the markup shows as it stands, for what another user wrote: a word joiner after each opening bracket
/// keeps it from starting a tag and is not seen.
QString escapeMarkup(const QString& text);

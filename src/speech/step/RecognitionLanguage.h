#pragma once

#include <QString>

/// The recogniser's tag for the language that is being learned.
QString recognitionLanguage();

#pragma once

#include <QObject>

/// The feature on trial that a beta page's message or a beta survey is about.
namespace BetaExperience {
Q_NAMESPACE

enum class Type { None = 0, Exam = 1, QuizQuiz = 2, News = 3, ChallengeCourse = 4 };
Q_ENUM_NS(Type)

} // namespace BetaExperience

/*
 * Ties a screen to one sheet at a time; leaving the old one first also keeps the same sheet from
 * reporting twice.
 */
#include "lesson/questions/QuestionScreen.h"

void QuestionScreen::follow(AnswerSheet* sheet) {
    if (m_sheet)
        m_sheet->disconnect(this);
    m_sheet = sheet;
    if (!sheet)
        return;
    connect(sheet, &AnswerSheet::placed, this, &QuestionScreen::onPiecePlaced);
    connect(sheet, &AnswerSheet::taken, this, &QuestionScreen::onPieceTaken);
}

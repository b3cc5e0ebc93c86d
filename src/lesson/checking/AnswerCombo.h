#pragma once

#include "tables/readers/LazyCsvRow.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

enum class ComboType { Normal, Mega, Super, Ultra, Monster };

/// The name and the sound of the combos above a size.
struct ComboInfo : LazyCsvRow<ComboInfo> {
    static ComboInfo GetComboInfo(int comboCount);
    static QString resourceName() { return "ComboTable"; }
    static CsvColumns<ComboInfo> columns();

    ComboType Type() const;
    QString ToString() const;

    int Count = 0;
    QString typeText;
    QString SoundName;
};

/// The learner's right answers in a row, as a lesson counts and shows them.
class AnswerCombo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool counting READ isCounting NOTIFY changed)
public:
    using QObject::QObject;

    static int count();
    void setCount(int count);
    /// Whether a wrong answer leads to the offer of a revival, instead of ending the combo.
    static bool isRevivable();

    /// Shows the combo that a right answer makes, with its sound.
    void celebrate(int count);

signals:
    void changed();
    /// `grade` is a ComboType.
    void celebrated(int count, int grade);

private:
    static bool isCounting();
};

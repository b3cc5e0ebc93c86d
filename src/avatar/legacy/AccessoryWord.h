#pragma once

#include <QString>

#include <optional>

/// The bits of one integer that name an old avatar's accessories: for the medal, the crown and the sword in turn,
/// three grades of the thing itself and then three of its aura.
namespace AccessoryWord {

enum class Accessory { Medal, Crown, Sword };
enum class Grade { Gold, Silver, Bronze };

constexpr Accessory Accessories[] = {Accessory::Medal, Accessory::Crown, Accessory::Sword};
constexpr Grade Grades[] = {Grade::Gold, Grade::Silver, Grade::Bronze};

constexpr bool holds(int word, Accessory accessory, Grade grade, bool aura) {
    return word & 1 << (6 * int(accessory) + (aura ? 3 : 0) + int(grade));
}

/// The best grade that the word holds of the accessory, or of its aura.
constexpr std::optional<Grade> gradeOf(int word, Accessory accessory, bool aura) {
    for (const Grade grade : Grades) {
        if (holds(word, accessory, grade, aura))
            return grade;
    }
    return std::nullopt;
}

inline QString nameOf(Accessory accessory) {
    constexpr const char* Names[] = {"Medal", "Crown", "Sword"};
    return Names[int(accessory)];
}

/// The colour of the grade's metal, as 0xRRGGBB.
constexpr unsigned metalOf(Grade grade) {
    constexpr unsigned Metals[] = {0xFFC53D, 0xC9CFDB, 0xCD8A52};
    return Metals[int(grade)];
}

} // namespace AccessoryWord

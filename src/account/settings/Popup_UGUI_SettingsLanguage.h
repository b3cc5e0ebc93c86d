/*
 * Init sets the type, the list and the selection together, a tap moves only the selection, and
 * accepting hands it to one of the two static appliers.
 */
#pragma once

#include "core/Language.h"
#include "ui/popup/PopupBase.h"

/// Chooses the language of the interface, or the one in which courses are explained.
class Popup_UGUI_SettingsLanguage : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_SettingsLanguage> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Type type MEMBER m_Type NOTIFY filled)
    Q_PROPERTY(QStringList names MEMBER m_names NOTIFY filled)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged)
public:
    enum class Type { UI, Contents };
    Q_ENUM(Type)

    /// The language's name in its own script.
    static QString displayName(LanguageType language);

    void Init(Type type, LanguageType selected);
    // Derived from m_Selected at each read, so the marked name cannot drift from the language that
    // will be applied.
    QString selectedName() const { return displayName(m_Selected); }

    Q_INVOKABLE void OnSelectLanguage(const QString& name);
    Q_INVOKABLE void OnClickAccept();

signals:
    void filled();
    // Kept apart from filled, so that a tap does not make the screen build its list again.
    void selectionChanged();

private:
    void InitInstance() override;
    static void ApplyUILanguage(LanguageType languageType);
    static void applyContentsLanguage(LanguageType languageType);

    Type m_Type = Type::UI;
    LanguageType m_Selected = LanguageType::English;
    QStringList m_names;
};

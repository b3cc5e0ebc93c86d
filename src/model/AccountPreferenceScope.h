#pragma once

#include "engine/UtilPlayerPrefs.h"

/// Files the preferences under the signed-in learner.
class AccountPreferenceScope : public PreferenceScope {
public:
    QByteArray userId() const override;
    QString contentsTypeString(int contentsType) const override;
};

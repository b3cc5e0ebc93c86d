/*
 * Declares the support page as QML sees it: two flags that say which optional entries show,
 * sharing one change signal, and a handler for each button.
 */
#pragma once

#include "account/settings/pages/SettingPage.h"

/// The support page: help, legal texts, codes, and the way to write to us.
class SettingCSPage : public SettingPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool communityShown MEMBER m_isCommunityShown NOTIFY changed)
    Q_PROPERTY(bool recommendedCodeShown MEMBER m_isRecommendedCodeShown NOTIFY changed)
public:
    void Init() override;

    Q_INVOKABLE void OnClickShowMailComposer();
    Q_INVOKABLE void OnClickFAQ();
    Q_INVOKABLE void OnClickBlog();
    Q_INVOKABLE void OnClickFacebook();
    Q_INVOKABLE void OnClickTerms();
    Q_INVOKABLE void OnClickPrivacy();
    Q_INVOKABLE void OnClickPolicy();
    Q_INVOKABLE void OnClickCoupon();
    Q_INVOKABLE void OnClickRecomendedCode();

signals:
    void changed();

private:
    bool m_isCommunityShown = false;
    // Starts hidden, so the entry does not appear and then vanish while the server is asked.
    bool m_isRecommendedCodeShown = false;
};

#pragma once

#include "services/web/Popup_WebView.h"

/// The premium offer: a web page, which the remote settings name for each country.
namespace Popup_PremiumWebView {

using FunnelType = Popup_WebView::FunnelType;

void Create(FunnelType type);

} // namespace Popup_PremiumWebView

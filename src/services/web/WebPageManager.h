#pragma once

#include <QString>

/// Opens the help and legal pages in the browser.
namespace WebPageManager {

enum class FAQType { FAQ = 0, Ranking = 1, Subscription = 2 };

void OpenFAQ(FAQType type);
void OpenBlog();
void OpenTerms();
void OpenPrivacy();
void OpenPolicy();

// For the embedded web view.
QString inquiryAddress();
/// The address of a course's preview, with "{0}" for its number.
QString coursePreviewPattern();

/// The legal pages' folder for the interface language.
QString GetCountry();

} // namespace WebPageManager

namespace SafeBrowsing {

/// Opens a web address in the browser. Anything but http and https is refused. Where no browser can be started, the
/// learner is offered the address to copy.
bool LaunchURL(const QString& url);

} // namespace SafeBrowsing

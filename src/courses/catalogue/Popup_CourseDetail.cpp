/*
 * Shows a course's preview page in a web view that stays hidden behind a spinner until it has
 * loaded, and works out the margins that centre the page on the screen.
 */
#include "courses/catalogue/Popup_CourseDetail.h"

#include "core/Format.h"
#include "services/web/WebPageManager.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupCreator.h"

#include <cmath>
#include <limits>

namespace {

constexpr qreal ReferenceHeight = 1920;

} // namespace

void Popup_CourseDetail::Create(ContentsType contentsType) {
    PopupCreator::CreatePopup<Popup_CourseDetail>()->Init(contentsType);
}

void Popup_CourseDetail::InitInstance() {
    top()->Init(false, false, true);
    m_page.OnLoaded = {this, &Popup_CourseDetail::OnLoadedWebView};
    m_page.OnError = {this, &Popup_CourseDetail::stopWaiting};
}

void Popup_CourseDetail::Init(ContentsType contentsType) {
    m_isWaiting = true;
    Popup_UGUI_Spinner::Create(true);
    m_page.SetVisibility(false);
    m_page.LoadURL(format(WebPageManager::coursePreviewPattern(), static_cast<int>(contentsType)));
}

void Popup_CourseDetail::OnLoadedWebView() {
    m_page.SetVisibility(true);
    stopWaiting();
}

// Load, error and destruction all end here; clearing the flag in the same step deletes the spinner
// once per wait.
void Popup_CourseDetail::stopWaiting() {
    if (std::exchange(m_isWaiting, false))
        Popup_UGUI_Spinner::Delete();
}

QMargins Popup_CourseDetail::SetMargin(QSizeF area, QSizeF screen) {
    // An area of 1000 by 1600 on a screen of 1080 by 960 scales by 0.5 to 500 by 800, leaving
    // margins of 290 and 80.
    const QSizeF scaled = area * (screen.height() / ReferenceHeight);
    const double width = screen.width() - scaled.width();
    const double height = screen.height() - scaled.height();
    // Before the popup is laid out its height is zero, and the area it is given then is not a number.
    constexpr double Largest = std::numeric_limits<int>::max();
    // Comparisons with NaN are false, so the negated test rejects it along with values too large
    // for int.
    if (!(std::abs(width) < Largest && std::abs(height) < Largest))
        return {};
    const int sides = static_cast<int>(width) / 2;
    const int ends = static_cast<int>(height) / 2;
    return {sides, ends, sides, ends};
}

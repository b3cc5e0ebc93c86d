#include "model/BetaCourses.h"

#include "core/ObjectIdUtil.h"
#include "engine/Preferences.h"
#include "model/MyAccount.h"
#include "protocol/Enum.h"

namespace {

/// The course's name and the learner's id make the key, so that each learner on the device has their own.
QString progressKey(ContentsType course) {
    const QByteArray learner = MyAccount::UserGUID();
    return learner.isEmpty() ? QString() : "Lab" + enumName(course) + ObjectIdUtil::ToHexString(learner);
}

} // namespace

int BetaCourses::studiedCard(ContentsType course) {
    const QString key = progressKey(course);
    return key.isEmpty() ? 0 : std::max(Preferences::GetInt(key), 0);
}

void BetaCourses::recordStudied(ContentsType course, int cardIndex) {
    const QString key = progressKey(course);
    if (key.isEmpty() || cardIndex <= studiedCard(course))
        return;
    Preferences::SetInt(key, cardIndex);
}

#include "courses/catalogue/CourseActions.h"

#include "core/Format.h"
#include "courses/catalogue/recommend/RecommendCourse.h"
#include "engine/Engine.h"
#include "model/HomeState.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "navigation/LoadLevelController.h"
#include "operations/Contents.h"
#include "operations/Login.h"
#include "protocol/Contents.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopExtensions.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

using ThPacket::Contents::ContentsDeleteAck;

constexpr int HotCount = 3;

void DeleteContentsReqeust(ContentsType course) {
    const auto onDeleted = [course](const std::shared_ptr<ContentsDeleteAck>& answer) {
        MyAccount::SetGoldKey(answer->goldKey);
        if (answer->resetItemInfo)
            MyAccount::ItemUtil::UpdateItem(answer->resetItemInfo.ptr());
        AnalyticsManager::Instance().logUserAction("Delete_Contents",
                                                   {{"ContentsType", ContentsTable::GetContentsTypeString(course)}});
        LoadLevelController::LoadLevelStart();
    };
    // The learner waits on the scene for the answer; a refusal told after they left it would show over another.
    Packet::Contents::DeleteContentsRequest(
        course, Answer<ContentsDeleteAck>::permanent(onDeleted),
        ShopExtensions::GoldKeysRefusal(Engine::scenes().activeScene(), NotEnoughType::ContentsReset));
}

} // namespace

void CourseActions::fetchServiceList(std::function<void(const ServiceList&)> onList) {
    // A request that failed is sent again later, and its answer may come after a newer one, or once the learner has
    // left for another scene. The answer belongs to an object of the scene, which a newer request replaces and which
    // goes with the scene, so only the newest request of the scene that is still showing opens a list.
    constexpr auto RequestName = "CourseListRequest";
    QObject* request = nullptr;
    if (Scene* scene = Engine::scenes().activeScene()) {
        delete scene->findChild<QObject*>(RequestName, Qt::FindDirectChildrenOnly);
        request = new QObject(scene);
        request->setObjectName(RequestName);
    }

    const auto onAnswer = [onList = std::move(onList)](const ServiceList& list) {
        if (list->contentsInfoList->isEmpty())
            Popup_ToastMessage::showString("noti_24007");
        else
            onList(list);
    };
    Packet::Contents::ServiceContentsInfoRequest(request ? Callback<ServiceList>(request, onAnswer)
                                                         : Callback<ServiceList>::permanent(onAnswer));
}

QList<CourseInfoPtr> CourseActions::recordsOf(const ServiceList& list) {
    QList<CourseInfoPtr> courses;
    for (const ServiceContentsInfoPtr& entry : list->contentsInfoList) {
        if (const CourseInfoPtr course = ContentsTable::GetContentsInfo(entry->contensType)) {
            course->takeLearnerValues(*entry);
            courses.append(course);
        }
    }
    return courses;
}

QList<ContentsType> CourseActions::hottest(const ServiceList& list) {
    QList<ServiceContentsInfoPtr> entries = *list->contentsInfoList;
    std::ranges::stable_sort(entries, std::greater(), [](const auto& entry) { return *entry->popularSortValue; });
    QList<ContentsType> courses;
    for (const ServiceContentsInfoPtr& entry : entries.mid(0, HotCount))
        courses.append(*entry->contensType);
    return courses;
}

bool CourseActions::ownsCards(const CourseInfoPtr& course) {
    return MyAccount::UserCardItemDictionary().contains(course->contentsType);
}

int CourseActions::testLevel() {
    const auto account = MyAccount::AccountData();
    return account ? *account->abilityTestLevel : RecommendCourse::NoTestLevel;
}

QStringList CourseActions::interests() {
    const auto account = MyAccount::AccountData();
    return account ? *account->interestList : QStringList();
}

void CourseActions::switchTo(ContentsType course, std::function<void()> beforeLeaving) {
    const auto goHome = [course, beforeLeaving = std::move(beforeLeaving)] {
        BuildingInfo& building = BuildingInfo::Instance();
        building.LastEnterFriendRoomInfo = nullptr;
        building.LastEnterRoomType = RoomType::None;
        if (beforeLeaving)
            beforeLeaving();
        LoadLevelController::LoadLevelBuilding(course);
    };
    Packet::Login::ContentsInfoReq(course, Answer<ThPacket::Login::ContentsInfoAck>::permanent(goHome));
}

void CourseActions::offerReset(ContentsType course) {
    // Beginning again leads back to the course's start, where the tutorial's graph does not follow: its lessons would
    // end on a result that nothing answers.
    if (isTutorial()) {
        Popup_ToastMessage::showString("need_tuto_complete");
        return;
    }
    const QString name = UtilContents::GetContentsName(course);
    const int price = CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::ContentsReset);
    QString question;
    if (MyAccount::ItemUtil::GetItemInfo(ItemCategory::Etc, ItemKind::CardReset)) {
        question = format(StringTable::GetString("delete_contents_by_item"), name);
    } else if (MyAccount::GoldKey() >= price) {
        question = format(StringTable::GetString("delete_contents_by_goldkey"), price, name);
    } else {
        ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, NotEnoughType::ContentsReset);
        return;
    }
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("guidance"), question, {}, Popup_UGUI_MessageBox::Type::Choice, false);
    box->OnYesCallBack = {box, [course] { DeleteContentsReqeust(course); }};
}

#include "social/info/MyInfoStudy.h"

#include "core/AppConfig.h"
#include "courses/catalogue/cells/CourseItem.h"
#include "engine/Routine.h"
#include "operations/User.h"
#include "protocol/User.h"
#include "tables/ContentsTable.h"

MyInfoStudy::MyInfoStudy(QObject* parent) : QObject(parent) {}

MyInfoStudy::~MyInfoStudy() {
    dropCells();
}

// The rows drawn for the cells may outlast them by a frame: the cells go after them.
void MyInfoStudy::dropCells() {
    letGoAtFrameEnd(std::exchange(m_items, {}));
}

bool MyInfoStudy::rowCells() {
    return AppConfig::Instance().CountryType == CountryType::Korea;
}

void MyInfoStudy::Init(bool isMe, const QByteArray& userGUID) {
    m_isMe = isMe;
    m_isLoading = true;
    // Each visit of the tab makes a new list, which starts empty and shows only this visit's answer; the last visit's
    // cells go with the list that drew them.
    m_rows.show(QList<CourseListItem*>{});
    dropCells();
    emit changed();
    const auto load = m_visits.latest([this](const auto& ack) {
        m_isLoading = false;
        if (ack)
            LoadData(ack->contentsInfoList);
        emit changed();
    });
    if (isMe)
        Packet::User::MyCoursesInfoReq({this, load});
    else
        Packet::User::ContentsInfoListReq(userGUID, {this, load});
}

void MyInfoStudy::LoadData(const QList<ContentsInfoPtr>& courses) {
    dropCells();
    for (const ContentsInfoPtr& course : courses) {
        if (CourseListItem* cell = course ? makeCell(*course) : nullptr) {
            connect(cell, &CourseListItem::detailOpening, this, &MyInfoStudy::CloseAllItemDetail);
            m_items.append(cell);
        }
    }
    m_rows.show(m_items);
}

CourseListItem* MyInfoStudy::makeCell(const ContentsInfo& course) {
    // A course that this game does not know has nothing to show.
    const CourseInfoPtr row = CourseInfoExtention::GetCourseInfo(course.contensType);
    if (!row)
        return nullptr;
    if (!rowCells()) {
        auto* cell = new CourseItem(row, this);
        cell->InitMyInfo(course, m_isMe);
        return cell;
    }
    // The table's row is the learner's own record, which another learner's progress must not overwrite.
    CourseInfoPtr shown = row;
    if (!m_isMe)
        shown = std::make_shared<CourseInfo>(*row);
    shown->ObtainCardInfo = course.obtainCardInfo ? std::make_shared<ObtainCardInfo>(*course.obtainCardInfo.ptr())
                                                  : std::make_shared<ObtainCardInfo>();
    return new CourseListItem_InProgress(shown, false, m_isMe, this);
}

void MyInfoStudy::CloseAllItemDetail() {
    for (CourseListItem* item : std::as_const(m_items))
        item->OnToggleDetail(false);
}

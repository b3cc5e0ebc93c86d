#include "social/info/MyInfoStudy.h"

#include "core/AppConfig.h"
#include "courses/catalogue/cells/CourseItem.h"
#include "engine/Routine.h"
#include "operations/User.h"
#include "protocol/User.h"
#include "tables/ContentsTable.h"

MyInfoStudy::MyInfoStudy(QObject* parent) : QObject(parent) {}

// The rows drawn for the cells may outlast the profile by a frame: the cells go after them, not with this.
MyInfoStudy::~MyInfoStudy() {
    for (CourseListItem* cell : m_items + m_shownBefore) {
        cell->setParent(nullptr);
        destroyAtFrameEnd(cell);
    }
}

bool MyInfoStudy::rowCells() {
    return AppConfig::Instance().CountryType == CountryType::Korea;
}

void MyInfoStudy::Init(bool isMe, const QByteArray& userGUID) {
    m_isMe = isMe;
    m_isLoading = true;
    emit changed();
    const auto load = [this](const auto& ack) {
        m_isLoading = false;
        if (ack)
            LoadData(ack->contentsInfoList);
        emit changed();
    };
    if (isMe)
        Packet::User::MyCoursesInfoReq({this, load});
    else
        Packet::User::ContentsInfoListReq(userGUID, {this, load});
}

void MyInfoStudy::LoadData(const QList<ContentsInfoPtr>& courses) {
    const QList<CourseListItem*> shown = std::exchange(m_items, {});
    for (const ContentsInfoPtr& course : courses) {
        if (CourseListItem* cell = course ? makeCell(*course) : nullptr) {
            connect(cell, &CourseListItem::detailOpening, this, &MyInfoStudy::CloseAllItemDetail);
            m_items.append(cell);
        }
    }
    m_rows.show(m_items);
    // The list keeps the rows that it drew for them as spares, still bound to them, so they go with the profile.
    m_shownBefore.append(shown);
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

#include "home/guide/GuideMask.h"

void GuideMask::Play(const QString& target, qreal scale) {
    m_target = target;
    m_scale = scale;
    emit changed();
}

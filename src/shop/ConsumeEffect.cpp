/*
 * Turns a count and its direction into signed text, such as "-5", for the view.
 */
#include "shop/ConsumeEffect.h"

#include "protocol/Common.h"

void ConsumeEffect::Play(RewardType itemType, int count, bool plus, float moveY, float duration) {
    emit played(enumName(itemType), (plus ? '+' : '-') + QString::number(count), moveY, duration, m_isAutoDestroy);
}

/*
 * Keeps the numbers and looks of one side of a battle and times its attacks and rage, which the
 * view follows through signals. Either Init resets the side for a person or a robot. Rage runs as
 * a chain: a raised count lights segments, a delayed effect turns a full gauge into anger, and a
 * timer empties it again. An attack on one side makes its opponent emit the hit. Only the
 * learner's side touches the shared rage count and sends a greeting.
 */
#include "battle/BattleUIHUD.h"

#include "battle/BattleManager.h"
#include "core/Format.h"
#include "core/StringExtension.h"
#include "engine/GameClock.h"
#include "engine/audio/SoundData.h"
#include "model/UserExtensions.h"
#include "operations/Battle.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "ui/sound/SoundManager.h"

namespace {

/// The text of the greeting of whoever has not written one.
constexpr int DefaultGreeting = 3200;
/// The final blow sounds louder than the other effects, within the learner's effect volume.
constexpr float FinalAttackLoudness = 1.5F;

void play(const QString& clip, SoundOptions options = {}) {
    SoundManager::Instance().PlaySFX(clip, std::move(options));
}

} // namespace

BattleUIHUD::BattleUIHUD(bool isMe, QObject* parent) : QObject(parent), m_isMe(isMe), m_buffs(*this, isMe) {}

// A configured total below 1 counts as 1; with a total of 0, IsAngry would be true for a gauge
// with nothing lit.
int BattleUIHUD::rageTotal() {
    return std::max(1, CommonConfigTable::Battle().AngryTotalPoint);
}

void BattleUIHUD::Init(const BattleUserInfo& userInfo) {
    m_barValue = 0;
    m_combo = "0";
    m_rageLit = 0;
    m_buffs.Clear();
    const MemberItemPtr& member = userInfo.memberInfo;
    // A costume covers the parts, in the ring as everywhere else.
    m_avatarIndex = member ? UserExtensions::EquipedCostumeIndex(*member) : -1;
    m_nickname = member ? *member->nickname : QString();
    m_items = member ? *member->equipItems : QList<int>();
    if (member)
        m_portrait.SetUserPortrait(member, true, false);
    m_greeting =
        userInfo.greetingMessage.isEmpty() ? StringTable::GetString(DefaultGreeting) : userInfo.greetingMessage;
    HideParticle();
    emit changed();
    emit looksChanged();
}

void BattleUIHUD::Init(const BattleTrainingRobotTable::Robot& robot, const QString& greeting) {
    m_barValue = 0;
    m_combo = "0";
    m_rageLit = 0;
    m_buffs.Clear();
    m_nickname = StringTable::GetString(robot.nameIndex);
    m_items.clear();
    m_avatarIndex = robot.avatarIndex;
    m_portrait.SetBotPortrait(robot.avatarIndex);
    m_greeting = greeting;
    HideParticle();
    emit changed();
    emit looksChanged();
}

void BattleUIHUD::dress(MixAvatarController* figure) const {
    if (figure)
        figure->SetAvatarWithItem(m_avatarIndex, m_items, -1);
}

void BattleUIHUD::setBarMax(int max) {
    m_barMax = std::max(1, max);
    emit changed();
}

void BattleUIHUD::setBar(double value) {
    m_barValue = value;
    emit changed();
}

void BattleUIHUD::setCombo(const QString& combo) {
    m_combo = combo;
    emit changed();
}

void BattleUIHUD::setGreetingEditable(bool editable) {
    m_greetingEditable = editable;
    emit changed();
}

void BattleUIHUD::OnSubmitMessage(const QString& text) {
    if (!m_isMe || !m_greetingEditable)
        return;
    const QString greeting = StringExtension::TypedText(text);
    if (greeting == m_greeting)
        return;
    m_greeting = greeting;
    emit changed();
    BattleManager::Instance().info().me.greetingMessage = m_greeting;
    Packet::Battle::BattleMatchingOptionNtf(m_greeting);
}

// Rage.

void BattleUIHUD::SetOnAngry(int count) {
    // Only newly lit segments are announced: with a total of at least 4, going from 2 to 4 emits 2
    // and 3, while a lower count emits none.
    const int lit = std::clamp(count, 0, rageTotal());
    for (int segment = m_rageLit; segment < lit; ++segment)
        emit rageLitUp(segment);
    m_rageLit = lit;
    emit changed();
}

void BattleUIHUD::IncreaseAngryGage() {
    if (!m_isMe || !m_rageCount || *m_rageCount == rageTotal())
        return;
    ++*m_rageCount;
    SetOnAngry(*m_rageCount);
    gaugeEffect();
}

void BattleUIHUD::StartAngryGage() {
    if (m_isMe && m_rageCount) {
        if (*m_rageCount == rageTotal())
            return;
        *m_rageCount = rageTotal();
    }
    SetOnAngry(rageTotal());
    gaugeEffect();
}

// Fullness is checked after the wait, so a gauge that was emptied during that second still plays
// the first sound but brings no anger.
Routine BattleUIHUD::gaugeEffect() {
    co_await seconds(GaugeEffectDelay);
    play("2");
    if (!IsAngry())
        co_return;
    play("StartAngryMode");
    play("AngryModeEffect", {.delay = 0.5});
    m_angry = true;
    emit changed();
    // An earlier countdown must end first, or it would empty the gauge before the new anger has
    // had its full time.
    m_angryTimer.stop();
    m_angryTimer = emptyRageLater();
}

Routine BattleUIHUD::emptyRageLater() {
    co_await seconds(CommonConfigTable::Battle().AngryDurationTime);
    m_angry = false;
    SetOnAngry(0);
    if (m_isMe && m_rageCount)
        *m_rageCount = 0;
    emit changed();
}

// Attacks.

bool BattleUIHUD::isAttacking() const {
    return GameClock::now() < m_attackEnds;
}

void BattleUIHUD::Attack(int points) {
    m_barValue += points;
    emit changed();
    // An attack 0.4 s into another ends here and does not move m_attackEnds, so the running one
    // still ends 1 s after its own start.
    if (isAttacking())
        return;
    m_attackEnds = GameClock::now() + AttackTime;
    emit attacked();
    if (m_other)
        m_other->GetHit();
    play("Attack_0", {.delay = 0.5});
}

void BattleUIHUD::FinalAttack(Callback<> onCompleted) {
    m_angry = false;
    // The bar is filled whatever points the side had. Unlike Attack, this does not give way to a
    // running attack but replaces its end time.
    m_barValue = m_barMax;
    m_attackEnds = GameClock::now() + FinalAttackTime;
    emit changed();
    emit finalAttacked();
    if (m_other)
        m_other->GetFinalHit();
    play("Attack_0", {.delay = 0.5});
    finalAttack(std::move(onCompleted));
}

Routine BattleUIHUD::finalAttack(Callback<> onCompleted) {
    co_await seconds(2.125);
    play("FinalAttack", {.volume = FinalAttackLoudness * SoundData::Instance().soundVolume()});
    // The two waits, 2.125 s and 1.0 s, add up to FinalAttackTime, so the callback runs 3.125 s
    // after the blow began.
    co_await seconds(FinalAttackTime - 2.125);
    onCompleted();
}

void BattleUIHUD::GetHit() {
    emit hit();
}

void BattleUIHUD::GetFinalHit() {
    m_angry = false;
    emit changed();
    emit finalHit();
}

// Stopping the timer matters as much as clearing the flag: a countdown left running could empty
// the gauge in the next battle.
void BattleUIHUD::HideParticle() {
    m_angry = false;
    m_angryTimer.stop();
    emit changed();
}

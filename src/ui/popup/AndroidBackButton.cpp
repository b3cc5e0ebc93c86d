#include "ui/popup/AndroidBackButton.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "net/NormalPacket.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

/// Seconds for which touches must have been held off before the key may leave what holds them.
constexpr double HoldBeforeWayOut = 5;

bool isDead(const Callback<>& exit) {
    const auto* popup = qobject_cast<const PopupBaseImpl*>(exit.owner());
    return !exit || (popup && popup->isClosing());
}

template <class List, class Value, class Member>
void removeFirst(List& list, const Value& value, Member member) {
    if (const auto found = std::ranges::find(list, value, member); found != list.end())
        list.erase(found);
}

void askWhetherToQuit() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString(Popup_UGUI_MessageBox::QuitQuestion), {}, Popup_UGUI_MessageBox::Type::Choice_Red);
    box->OnYesCallBack = {box, [] { Device::Instance().quit(); }};
}

} // namespace

QList<AndroidBackButton::CloseInfo>& AndroidBackButton::closeInfos() {
    auto& infos = Instance().m_closeInfos;
    infos.removeIf([](const CloseInfo& info) { return isDead(info.exit); });
    return infos;
}

void AndroidBackButton::PushCloseInfo(Callback<> exit) {
    PushCloseInfo(Type::None, std::move(exit));
}

void AndroidBackButton::PushCloseInfo(Type type, Callback<> exit) {
    closeInfos().prepend({type, std::move(exit)});
}

bool AndroidBackButton::GetCloseInfo(const Callback<>& exit) {
    return std::ranges::count(closeInfos(), exit, &CloseInfo::exit) > 0;
}

bool AndroidBackButton::GetCloseInfo(Type type) {
    return std::ranges::count(closeInfos(), type, &CloseInfo::type) > 0;
}

void AndroidBackButton::RemoveAction(const Callback<>& exit) {
    removeFirst(closeInfos(), exit, &CloseInfo::exit);
}

void AndroidBackButton::RemoveAction(Type type) {
    removeFirst(closeInfos(), type, &CloseInfo::type);
}

void AndroidBackButton::ClearCloseInfos() {
    closeInfos().clear();
}

void AndroidBackButton::RaiseOwnedBy(const QObject* owner) {
    auto& infos = closeInfos();
    std::ranges::stable_partition(infos, [owner](const CloseInfo& info) { return info.exit.owner() == owner; });
}

void AndroidBackButton::press() {
    const QString scene = Engine::scenes().activeSceneName();
    if (BackKeyGuard::get().ignoresBackKey(scene))
        return;
    // A box that waits for an answer is drawn over the popups that opened after it, whose actions lie above its own
    // in the stack: the key goes to the box, as a tap would, and to nothing under it, which may not even block it.
    if (const PopupBaseImpl* box = PopupBaseManager::WaitingFront()) {
        auto& infos = closeInfos();
        const auto own = std::ranges::find(infos, box, [](const CloseInfo& info) { return info.exit.owner(); });
        if (own != infos.end())
            infos.takeAt(own - infos.begin()).exit();
        return;
    }
    // While touches are held off for a move or an answer on its way (a battle being started, a walk into a room), a
    // key that closed what it is on its way from would leave it arriving over nothing, or booking what nobody sees.
    // But a call that the server keeps failing is tried again for as long as it takes, with touches held off all
    // the while: once they have been held off for a while and some call is being tried again, the key is the
    // learner's way out. On a weak network a call in the background is nearly always being tried again, so that
    // alone says nothing of a hold that has only just begun.
    const PopupBaseManager& popups = PopupBaseManager::Instance();
    const bool isStuck =
        popups.inputHeldFor() >= HoldBeforeWayOut && NormalPacket::Exists() && NormalPacket::Instance().isRetrying();
    if ((!popups.isInputEnabled() && !isStuck) ||
        std::ranges::any_of(PopupBaseManager::PopupList(), &PopupBaseImpl::blocksBackKey))
        return;

    if (!closeInfos().isEmpty())
        closeInfos().takeFirst().exit();
    else if (scene != "Splash" && scene != "Start")
        askWhetherToQuit();
}

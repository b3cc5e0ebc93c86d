#pragma once

#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

/// The one way to open a popup. The opener fills the popup after it has been returned.
class PopupCreator {
public:
    using Resource = std::shared_ptr<ThPacket::Message>;

    // A popup whose view cannot be found is not opened: the opener gets null, and a warning says why.

    /// Opens the single instance of T, or brings the open one to the front.
    template <class T>
        requires std::derived_from<T, SingletonPopupBase<T>>
    static T* CreatePopup(Resource resource = {}) {
        return static_cast<T*>(openSingle(T::staticMetaObject, &make<T>, std::move(resource)));
    }

    /// Opens one more instance of T.
    template <std::derived_from<PopupBaseImpl> T>
    static T* CreateNonSinglePopup(Resource resource = {}) {
        return static_cast<T*>(openNew(T::staticMetaObject, &make<T>, std::move(resource)));
    }

    /// Queues T behind the popups queued before it; a type is queued once. An `action` opens the popup itself,
    /// with CreatePopup(), and fills it.
    template <class T>
    static void CreateSequencePopup(const Resource& resource = {}, Callback<> action = {}) {
        auto& manager = PopupBaseManager::Instance();
        if (!action)
            action = {&manager, [resource] { CreatePopup<T>(resource); }};
        manager.enqueue({QString::fromLatin1(T::staticMetaObject.className()), std::move(action)});
    }

    /// Has a spare of T made ahead, in frames that leave room for it, so that opening T only fills it: for a popup
    /// that a tap on the screen at hand is likely to open. A popup that opens T asks with itself as the `owner`, and
    /// the spare goes as it closes, unless the screen keeps one too.
    template <std::derived_from<PopupBaseImpl> T>
    static void KeepSpare(const PopupBaseImpl* owner = nullptr) {
        PopupBaseManager::Instance().keepSpare(T::staticMetaObject, &make<T>, owner);
    }

    /// Lets the queue go past T, whose action found that it could not open it.
    template <class T>
    static void DropSequencePopup() {
        PopupBaseManager::Instance().dropQueued(QString::fromLatin1(T::staticMetaObject.className()));
    }

    /// The popup's title bar, which shows nothing until its Init().
    static PopupBaseTopUI* CreateTopUI(PopupBaseImpl* root) { return root->top(); }

private:
    using Factory = PopupBaseImpl* (*)();

    template <class T>
    static PopupBaseImpl* make() {
        return new T;
    }

    static PopupBaseImpl* openSingle(const QMetaObject& type, Factory factory, Resource resource);
    static PopupBaseImpl* openNew(const QMetaObject& type, Factory factory, Resource resource);
};

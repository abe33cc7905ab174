#pragma once
// An immutable, ordered list of listeners of one signature. Adding or removing a listener builds a new list,
// so a broadcast that holds the old one keeps calling exactly the listeners it started with, whatever its
// listeners do to the table meanwhile.
//
// The count of holders is not atomic: the event centre belongs to the main thread, and an atomic count would
// cost every broadcast two locked instructions.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/events/Callback.h"
#include "core/events/CallbackSignature.h"

namespace seekpix {

class ListenerListBase {
public:
    explicit ListenerListBase(const CallbackSignature& signature) : signature_(&signature) {}
    ListenerListBase(const ListenerListBase&) = delete;
    ListenerListBase& operator=(const ListenerListBase&) = delete;
    virtual ~ListenerListBase() = default;

    const CallbackSignature& Signature() const { return *signature_; }
    virtual std::size_t Count() const = 0;

private:
    friend class ListenerListRef;
    const CallbackSignature* signature_;
    mutable int holders_ = 0;
};

// Shared ownership of a list; an empty reference is the empty list.
class ListenerListRef {
public:
    ListenerListRef() = default;
    explicit ListenerListRef(const ListenerListBase* list) : list_(list) { Hold(); }
    ListenerListRef(const ListenerListRef& other) : list_(other.list_) { Hold(); }
    ListenerListRef(ListenerListRef&& other) noexcept : list_(std::exchange(other.list_, nullptr)) {}
    ListenerListRef& operator=(ListenerListRef other) noexcept {
        std::swap(list_, other.list_);
        return *this;
    }
    ~ListenerListRef() { Release(); }

    const ListenerListBase* get() const { return list_; }
    const ListenerListBase* operator->() const { return list_; }
    const ListenerListBase& operator*() const { return *list_; }
    explicit operator bool() const { return list_ != nullptr; }

private:
    void Hold() const {
        if (list_) ++list_->holders_;
    }
    void Release() const {
        if (list_ && --list_->holders_ == 0) delete list_;
    }
    const ListenerListBase* list_ = nullptr;
};

template <class... Args>
class ListenerList final : public ListenerListBase {
public:
    using Listener = Callback<Args...>;

    explicit ListenerList(std::vector<Listener> listeners)
        : ListenerListBase(kCallbackSignature<Args...>), listeners_(std::move(listeners)) {}

    std::size_t Count() const override { return listeners_.size(); }
    const std::vector<Listener>& Listeners() const { return listeners_; }

    // A new list with the listener appended; nullptr as the old list stands for the empty list.
    static ListenerListRef Appended(const ListenerList* old, const Listener& listener) {
        std::vector<Listener> items;
        if (old) {
            items.reserve(old->listeners_.size() + 1);
            items = old->listeners_;
        }
        items.push_back(listener);
        return ListenerListRef(new ListenerList(std::move(items)));
    }

    // A new list without the last occurrence of the listener (the same list when it holds none); an empty
    // result is the empty reference.
    static ListenerListRef WithoutLast(const ListenerList& old, const Listener& listener) {
        const auto& items = old.listeners_;
        for (std::size_t i = items.size(); i-- > 0;) {
            if (items[i] == listener) {
                if (items.size() == 1) return {};
                std::vector<Listener> rest;
                rest.reserve(items.size() - 1);
                rest.insert(rest.end(), items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i));
                rest.insert(rest.end(), items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.end());
                return ListenerListRef(new ListenerList(std::move(rest)));
            }
        }
        return ListenerListRef(&old);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace seekpix

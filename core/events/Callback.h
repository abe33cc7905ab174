#pragma once
// A listener of the event centre: a target object bound to one of its member functions (or a free function),
// returning nothing and taking zero to five arguments. Two listeners are equal when they have the same target
// and the same function, which is what lets a module remove exactly the listener it added.
//
// The argument types are the listener's signature. They are plain value types (no reference, no const);
// the bound function may take each one by value or by const reference.
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace seekpix {

template <class... Args>
class Callback {
    static_assert(sizeof...(Args) <= 5, "listeners take at most five arguments");
    static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                  "declare listener argument types as plain value types");

    template <class P, class A>
    static constexpr bool kAcceptsArgument =
        std::is_same_v<P, A> || std::is_same_v<P, const A&> || std::is_same_v<P, const A>;

public:
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args) && (kAcceptsArgument<P, Args> && ...))
    Callback(T* target, void (T::*function)(P...))
        : target_(target), functionType_(&typeid(function)), invoke_(&InvokeMember<T, decltype(function)>) {
        Store(function);
    }

    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args) && (kAcceptsArgument<P, Args> && ...))
    Callback(const T* target, void (T::*function)(P...) const)
        : target_(const_cast<T*>(target)),
          functionType_(&typeid(function)),
          invoke_(&InvokeMember<const T, decltype(function)>) {
        Store(function);
    }

    // A free (or static member) function; its target is none.
    template <class... P>
        requires(sizeof...(P) == sizeof...(Args) && (kAcceptsArgument<P, Args> && ...))
    Callback(void (*function)(P...))
        : target_(nullptr), functionType_(&typeid(function)), invoke_(&InvokeFree<decltype(function)>) {
        Store(function);
    }

    // The same listener as Callback(target, Function), equal to it, with the function bound when compiled so
    // that a call is one indirect jump instead of two. For listeners on hot paths.
    template <auto Function, class T>
    static Callback Bind(T* target) {
        Callback callback(target, Function);
        callback.invoke_ = &InvokeBound<T, Function>;
        return callback;
    }

    void operator()(const Args&... args) const { invoke_(target_, function_, args...); }

    bool operator==(const Callback& other) const {
        return target_ == other.target_ && *functionType_ == *other.functionType_ && function_ == other.function_;
    }

    const void* Target() const { return target_; }

private:
    // Large enough for any member function pointer of the ABI (two words) and any function pointer.
    using FunctionBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Invoker = void (*)(void*, const FunctionBytes&, const Args&...);

    template <class F>
    void Store(F function) {
        static_assert(sizeof(F) <= sizeof(FunctionBytes));
        function_.fill(0);
        std::memcpy(function_.data(), &function, sizeof(F));
    }

    template <class T, class F>
    static void InvokeMember(void* target, const FunctionBytes& bytes, const Args&... args) {
        F function;
        std::memcpy(&function, bytes.data(), sizeof(F));
        (static_cast<T*>(target)->*function)(args...);
    }

    template <class T, auto Function>
    static void InvokeBound(void* target, const FunctionBytes&, const Args&... args) {
        (static_cast<T*>(target)->*Function)(args...);
    }

    template <class F>
    static void InvokeFree(void*, const FunctionBytes& bytes, const Args&... args) {
        F function;
        std::memcpy(&function, bytes.data(), sizeof(function));
        function(args...);
    }

    void* target_;
    FunctionBytes function_{};
    const std::type_info* functionType_;
    Invoker invoke_;
};

// Deduction from a member function: Callback(this, &Foo::OnItem) with OnItem(int) is a Callback<int>.
template <class T, class... P>
Callback(T*, void (T::*)(P...)) -> Callback<std::remove_cvref_t<P>...>;
template <class T, class... P>
Callback(const T*, void (T::*)(P...) const) -> Callback<std::remove_cvref_t<P>...>;
template <class... P>
Callback(void (*)(P...)) -> Callback<std::remove_cvref_t<P>...>;

}  // namespace seekpix

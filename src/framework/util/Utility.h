#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Runtime.h"

namespace qg {

namespace callable_detail {

// The parameter list and result of a callable with one fixed signature.
template <class R, class... P>
struct SignatureOf {
  using Result = R;
  using Params = std::tuple<P...>;
  static constexpr bool known = true;
};

template <class T, class = void>
struct Traits {
  static constexpr bool known = false;
};

template <class R, class... P>
struct Traits<R(P...)> : SignatureOf<R, P...> {};
template <class R, class... P>
struct Traits<R(P...) noexcept> : SignatureOf<R, P...> {};
template <class R, class... P>
struct Traits<R (*)(P...)> : SignatureOf<R, P...> {};
template <class R, class... P>
struct Traits<R (*)(P...) noexcept> : SignatureOf<R, P...> {};

#define QG_MEMBER_CALL_TRAITS(QUALIFIERS) \
  template <class C, class R, class... P> \
  struct Traits<R (C::*)(P...) QUALIFIERS> : SignatureOf<R, P...> {};
QG_MEMBER_CALL_TRAITS()
QG_MEMBER_CALL_TRAITS(const)
QG_MEMBER_CALL_TRAITS(noexcept)
QG_MEMBER_CALL_TRAITS(const noexcept)
QG_MEMBER_CALL_TRAITS(&)
QG_MEMBER_CALL_TRAITS(const&)
QG_MEMBER_CALL_TRAITS(&noexcept)
QG_MEMBER_CALL_TRAITS(const& noexcept)
#undef QG_MEMBER_CALL_TRAITS

// Lambdas, std::function and other function objects: the signature of their one
// call operator.
template <class T>
struct Traits<T, std::enable_if_t<std::is_class_v<T>, std::void_t<decltype(&T::operator())>>>
    : Traits<decltype(&T::operator())> {};

template <class T>
using TraitsOf = Traits<std::remove_cvref_t<T>>;

template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... P>
struct IsStdFunction<std::function<R(P...)>> : std::true_type {};

template <class F>
bool isMissing(const F& f) {
  using D = std::remove_cvref_t<F>;
  if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value)
    return !f;
  else
    return false;
}

// The argument for parameter I: the caller's argument when there is one, else a
// value-initialised one of the parameter's type.
template <std::size_t I, class Param, class ArgTuple>
decltype(auto) argumentFor(ArgTuple& args) {
  if constexpr (I < std::tuple_size_v<ArgTuple>) {
    return std::get<I>(std::move(args));
  } else {
    static_assert(!std::is_lvalue_reference_v<Param> || std::is_const_v<std::remove_reference_t<Param>>,
                  "Utility::execute cannot default a parameter taken by non-const reference");
    return std::remove_cvref_t<Param>{};
  }
}

template <class F, class ArgTuple, std::size_t... I>
decltype(auto) callWith(F& f, ArgTuple& args, std::index_sequence<I...>) {
  using Params = typename TraitsOf<F>::Params;
  return std::invoke(f, argumentFor<I, std::tuple_element_t<I, Params>>(args)...);
}

}  // namespace callable_detail

// Static helpers shared by the whole game.
class Utility {
 public:
  // Calls callback with exactly as many arguments as it declares: the first ones of
  // `args`, surplus ones dropped, missing ones value-initialised (null, 0, empty). A
  // missing callback (empty std::function, null pointer) is not called; the result
  // is then value-initialised.
  template <class F, class... A>
  static auto execute(F&& callback, A&&... args) {
    static_assert(callable_detail::TraitsOf<F>::known,
                  "Utility::execute needs a callback with one fixed signature: overloaded or generic "
                  "lambdas (auto parameters) cannot be counted");
    if constexpr (callable_detail::TraitsOf<F>::known)
      return executeKnown(callback, std::forward<A>(args)...);
  }

  // A shuffled copy of list; list itself is unchanged. The generator gives numbers in
  // [0, 1) and is called once per position; without one the runtime's random source
  // is used.
  template <class T>
  static std::vector<T> shuffle(const std::vector<T>& list,
                                const std::function<double()>& generator = nullptr) {
    std::vector<T> copy = list;
    const std::size_t n = copy.size();
    for (std::size_t i = 0; i < n; ++i) {
      double r = generator ? generator() : rt::Runtime::get().random();
      std::swap(copy[i], copy[shuffleTarget(i, n, r)]);
    }
    return copy;
  }
  // j = i + (n - i) * r, cut toward zero, kept inside [i, n - 1] (a generator that
  // returns 1.0 must not reach past the end).
  static std::size_t shuffleTarget(std::size_t i, std::size_t n, double r);

  // Opens http, https and mailto links in the browser; "" does nothing. False when the
  // link was not opened.
  static bool openLink(const std::string& url);

  // Memory hints: our memory is freed deterministically, so there is nothing to do.
  static void runGC() {}
  static void forceGC() {}

  static std::vector<uint8_t> cloneByteArray(const std::vector<uint8_t>& buffer) { return buffer; }

 private:
  template <class F, class... A>
  static auto executeKnown(F& callback, A&&... args) {
    using T = callable_detail::TraitsOf<F>;
    using Result = std::remove_cvref_t<typename T::Result>;
    if (callable_detail::isMissing(callback)) return Result();
    auto argTuple = std::forward_as_tuple(std::forward<A>(args)...);
    return static_cast<Result>(callable_detail::callWith(
        callback, argTuple, std::make_index_sequence<std::tuple_size_v<typename T::Params>>{}));
  }
};

}  // namespace qg

// Calls a handler through a copy, so a handler that reassigns itself (or frees
// what holds it) does not pull the callable from under its own call.
#pragma once

#include <utility>

namespace korv::forms::detail {

template <class Handler, class... Args>
void Call(const Handler& handler, Args&&... args) {
  if (!handler) return;
  Handler copy = handler;
  copy(std::forward<Args>(args)...);
}

}  // namespace korv::forms::detail

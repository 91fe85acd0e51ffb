#pragma once

namespace tavrin {

// The one State of the process. It is never destroyed, because servers and the host's statics use the runtime while
// the process exits. Throws std::bad_alloc on first use.
template <class State>
State& ProcessState() {
  static State& state = *new State;
  return state;
}

}  // namespace tavrin

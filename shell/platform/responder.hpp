#pragma once
// Answers one page call exactly once, now or later, on the main thread. Copies share the one answer; a call
// that is dropped unanswered is rejected, so no page promise waits for ever.

#include <functional>
#include <memory>
#include <utility>

#include "command.hpp"

namespace velquora::platform {

inline constexpr const char *dropped_call_text = "the shell dropped this call without an answer";

class responder {
public:
  using send_fn = std::function<void(const command_result &)>;

  explicit responder(send_fn send) : m_state{std::make_shared<state>(std::move(send))} {}

  // Later answers are ignored.
  void operator()(command_result result) const {
    if (m_state->answered) return;
    m_state->answered = true;
    m_state->send(result);
  }

  bool answered() const { return m_state->answered; }

private:
  struct state {
    explicit state(send_fn s) : send{std::move(s)} {}
    state(const state &) = delete;
    ~state() {
      if (!answered && send) send(command_error{dropped_call_text});
    }
    send_fn send;
    bool answered{false};
  };
  std::shared_ptr<state> m_state;
};

}  // namespace velquora::platform

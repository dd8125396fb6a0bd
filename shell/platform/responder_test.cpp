/*
 * Checks that a responder passes on one answer, whichever copy gives it, and sends a rejection
 * when the last copy goes unanswered.
 */
#include "responder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velquora::platform {
namespace {

struct sent {
  std::vector<command_result> replies;
  // The callback captures this, so the object must outlive the responders built on it; each test
  // declares it first.
  responder::send_fn sink() {
    return [this](const command_result &r) { replies.push_back(r); };
  }
};

TEST(Responder, SendsTheFirstAnswerOnlyAlsoFromACopy) {
  sent s;
  responder reply{s.sink()};
  const responder copy = reply;
  copy(nlohmann::json("first"));
  reply(command_error{"second"});
  ASSERT_EQ(s.replies.size(), 1u);
  EXPECT_EQ(std::get<nlohmann::json>(s.replies[0]), "first");
  EXPECT_TRUE(reply.answered());
}

TEST(Responder, RejectsACallDroppedUnanswered) {
  sent s;
  {
    responder reply{s.sink()};
    const responder kept = reply;
  }
  // Two copies have gone out of scope, yet one rejection arrives: it comes from the shared state,
  // not from each copy.
  ASSERT_EQ(s.replies.size(), 1u);
  EXPECT_EQ(std::get<command_error>(s.replies[0]).message, dropped_call_text);
}

TEST(Responder, SaysNothingMoreWhenAnsweredBeforeItGoes) {
  sent s;
  { responder{s.sink()}(nlohmann::json(nullptr)); }
  EXPECT_EQ(s.replies.size(), 1u);
}

}  // namespace
}  // namespace velquora::platform

/*
 * Checks the order, lifetime and failure rules of broadcasts by letting three listeners write
 * letters into one shared string. A test joins or removes listeners, may hand one of them an
 * action to run in the middle of a broadcast, and compares the letters that Send returns and
 * clears.
 */
#include "foundation/bus/event_bus.h"

#include <gtest/gtest.h>

#include "engine/core/signal.h"
#include "engine/engine.h"

namespace qf {
namespace {

constexpr auto kEvent = ListenType::ClaimAvatar;

class EventBusTest : public testing::Test {
 protected:
  // Writes its letter when called, then does what the test gave it to do, once.
  struct Ear : Object {
    Ear(std::string& log, char name) : heard(log), letter(name) {}
    void Hear() {
      heard += letter;
      // The action is taken out before it runs, so a nested broadcast that reaches this listener
      // again only writes the letter.
      if (auto action = std::exchange(then, nullptr)) action();
    }
    void HearNumber(int number) { heard += std::to_string(number); }
    void Join() { Listen<kEvent>(this, &Ear::Hear); }
    void Leave() { Unlisten<kEvent>(this, &Ear::Hear); }

    std::string& heard;
    char letter;
    Action then;
  };

  std::string Send() {
    Broadcast<kEvent>(7);
    return std::exchange(heard_, {});
  }

  void JoinAll() {
    for (Ear* ear : {&a_, &b_, &c_}) ear->Join();
  }

  Engine engine_;
  // Must stand before the ears, which keep a reference to it.
  std::string heard_;
  Ear a_{heard_, 'a'}, b_{heard_, 'b'}, c_{heard_, 'c'};
};

TEST_F(EventBusTest, DeliversOnceForEachMethodInOrderOfRegistration) {
  EXPECT_EQ(Send(), "");
  b_.Leave();
  JoinAll();
  a_.Join();
  Listen<kEvent>(&a_, &Ear::HearNumber);
  Listen<ListenType::ClaimFrame>(&a_, &Ear::Hear);
  EXPECT_EQ(Send(), "abc7");

  a_.Leave();
  a_.Join();
  EXPECT_EQ(Send(), "bc7a");
  Unlisten<kEvent>(&a_);
  UnlistenAll(&c_);
  EXPECT_EQ(Send(), "b");
}

TEST_F(EventBusTest, LeavingDuringABroadcastSkipsNobodyElse) {
  JoinAll();
  a_.then = [&] { a_.Leave(); };
  EXPECT_EQ(Send(), "abc");
  b_.then = [&] { c_.Leave(); };
  EXPECT_EQ(Send(), "b");
}

TEST_F(EventBusTest, JoiningDuringABroadcastCountsAtOnceButNobodyGetsTwoTurns) {
  a_.Join();
  b_.Join();
  // This leaves the order b, a, c. The running broadcast goes on to b, passes over a, which has
  // had its turn, and reaches the new c.
  a_.then = [&] {
    a_.Leave();
    a_.Join();
    c_.Join();
  };
  EXPECT_EQ(Send(), "abc");
  EXPECT_EQ(Send(), "bac");
}

TEST_F(EventBusTest, AnInnerBroadcastFinishesFirst) {
  JoinAll();
  b_.then = [&] {
    a_.Leave();
    Broadcast<kEvent>(0);
    heard_ += '.';
  };
  // The outer broadcast writes "ab", the inner one "bc" without a, and after the dot the outer one
  // resumes with c.
  EXPECT_EQ(Send(), "abbc.c");
}

TEST_F(EventBusTest, RegistrationsEndWithTheirOwner) {
  auto mortal = std::make_unique<Ear>(heard_, 'm');
  JoinAll();
  mortal->Join();
  Listen<kEvent>(&b_, [&](int) { heard_ += 'l'; });
  // m goes before its turn comes, so its letter must be missing.
  a_.then = [&] { mortal.reset(); };
  EXPECT_EQ(Send(), "abcl");

  b_.EndActivities();
  EXPECT_EQ(Send(), "ac");
  b_.Join();
  EXPECT_EQ(Send(), "acb");
}

TEST_F(EventBusTest, AFailureReachesTheSenderAndLeavesTheBusWorking) {
  JoinAll();
  b_.then = [] { throw std::runtime_error("broken"); };
  EXPECT_THROW(Broadcast<kEvent>(0), std::runtime_error);
  EXPECT_EQ(std::exchange(heard_, {}), "ab");
  a_.Leave();
  a_.Join();
  EXPECT_EQ(Send(), "bca");
}

}  // namespace
}  // namespace qf

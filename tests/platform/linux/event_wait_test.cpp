#include "platform/linux/event_wait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tessivar::platform {
namespace {

// A source with a pipe of its own, that records what each wait told it.
class PipeSource final : public WaitSource {
 public:
  explicit PipeSource(std::vector<std::string>& log, std::string name)
      : log_(log), name_(std::move(name)) {
    EXPECT_EQ(pipe(pipe_), 0);
  }
  ~PipeSource() override {
    close(pipe_[0]);
    close(pipe_[1]);
  }
  void wake() { ASSERT_EQ(write(pipe_[1], "x", 1), 1); }

  bool prepare() override {
    log_.push_back(name_ + " prepare");
    return ready;
  }
  void add_descriptors(std::vector<pollfd>& fds) override { fds.push_back({pipe_[0], POLLIN, 0}); }
  std::optional<ui::Millis> deadline() const override { return due; }
  void process(std::span<const pollfd> fds, ui::Millis) override {
    bool readable = false;
    for (const pollfd& fd : fds) {
      if (fd.fd == pipe_[0] && (fd.revents & POLLIN)) readable = true;
    }
    if (readable) {
      char byte;
      [[maybe_unused]] const ssize_t got = read(pipe_[0], &byte, 1);
    }
    log_.push_back(name_ + (readable ? " readable" : " processed"));
  }

  bool ready = false;
  std::optional<ui::Millis> due;

 private:
  std::vector<std::string>& log_;
  std::string name_;
  int pipe_[2] = {-1, -1};
};

// The clock stands still at 1000, so that what a wait may sleep is fixed by the deadlines alone.
class EventWaitTest : public testing::Test {
 protected:
  std::vector<std::string> log_;
  EventWait wait_{[] { return ui::Millis{1000}; }};
  PipeSource a_{log_, "a"};
  PipeSource b_{log_, "b"};
  void SetUp() override {
    wait_.add(a_);
    wait_.add(b_);
  }
};

TEST_F(EventWaitTest, EverySourceIsPreparedAndProcessedAndFindsItsOwnDescriptor) {
  b_.wake();
  wait_.wait(std::nullopt);
  EXPECT_EQ(log_,
            (std::vector<std::string>{"a prepare", "b prepare", "a processed", "b readable"}));
}

TEST_F(EventWaitTest, ASourceThatAlreadyHasSomethingKeepsTheWaitFromSleeping) {
  // With no deadline and no descriptor ready, only the source's word ends the wait; every source
  // is still prepared and processed.
  b_.ready = true;
  wait_.wait(std::nullopt);
  EXPECT_EQ(log_,
            (std::vector<std::string>{"a prepare", "b prepare", "a processed", "b processed"}));
}

TEST_F(EventWaitTest, TheSoonestDeadlineEndsTheWaitWhetherTheEnginesOrASources) {
  a_.due = 999;  // already past: the wait does not sleep
  wait_.wait(std::nullopt);
  a_.due.reset();
  wait_.wait(1000);
  EXPECT_EQ(log_.size(), 8u);
}

TEST_F(EventWaitTest, IdleWorkRunsOnceInOrderOnlyWithTimeToSpareAndTheWaitThenDoesNotSleep) {
  std::vector<std::string> done;
  wait_.when_idle([&] { done.push_back("fonts"); });
  wait_.when_idle([&] { done.push_back("bridge"); });
  wait_.wait(1000 + EventWait::kIdleSpare - 1);  // too little to spare: it sleeps that long
  EXPECT_TRUE(done.empty());
  wait_.wait(std::nullopt);  // with no deadline it would sleep for ever, but the work comes first
  EXPECT_EQ(done, std::vector<std::string>{"fonts"});
  wait_.wait(1000 + EventWait::kIdleSpare);
  EXPECT_EQ(done, (std::vector<std::string>{"fonts", "bridge"}));
  b_.wake();
  wait_.wait(std::nullopt);  // nothing left: it sleeps until a source has something
  EXPECT_EQ(done.size(), 2u);
  EXPECT_EQ(log_.back(), "b readable");
}

TEST_F(EventWaitTest, ARemovedSourceIsNoLongerAsked) {
  wait_.remove(a_);
  b_.wake();
  wait_.wait(std::nullopt);
  EXPECT_EQ(log_, (std::vector<std::string>{"b prepare", "b readable"}));
}

}  // namespace
}  // namespace tessivar::platform

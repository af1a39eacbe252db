// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/audio/tone_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/speaker_model.h"

namespace {

using hosts::ToneQueue;
using Events = std::vector<ToneQueue::Event>;

constexpr uint64_t kLatencyUs = 40000;

Events TakeAll(ToneQueue& queue) {
  Events events;
  queue.Take(events);
  return events;
}

TEST(ToneQueueTest, BurstStartsALatencyAheadOfTheStreamAndKeepsItsTiming) {
  ToneQueue queue(kLatencyUs);
  queue.Reached(1000000, true);
  queue.Push(5000000, 440);
  queue.Push(5003000, 0);
  queue.Push(5003000, 880);
  EXPECT_EQ(TakeAll(queue), (Events{{1040000, 440}, {1043000, 0}, {1043000, 880}}));
  EXPECT_EQ(TakeAll(queue), Events{});
}

TEST(ToneQueueTest, ClocksAreMatchedAgainOnlyOnceTheStreamIsIdle) {
  ToneQueue queue(kLatencyUs);
  queue.Reached(1000000, true);
  queue.Push(5000000, 440);
  TakeAll(queue);
  // Taken but not yet rendered: the burst goes on at its own distances.
  queue.Push(5010000, 0);
  queue.Reached(1010000, false);
  queue.Push(5020000, 300);
  EXPECT_EQ(TakeAll(queue), (Events{{1050000, 0}, {1060000, 300}}));
  queue.Push(5030000, 0);
  // Reported idle while an event still waits: that event keeps the burst's place.
  queue.Reached(1100000, true);
  queue.Push(5031000, 200);
  EXPECT_EQ(TakeAll(queue), (Events{{1070000, 0}, {1071000, 200}}));
  // A new burst after silence starts from where the stream is.
  queue.Reached(2000000, false);
  queue.Reached(3000000, true);
  queue.Push(9000000, 500);
  EXPECT_EQ(TakeAll(queue), (Events{{3040000, 500}}));
}

TEST(ToneQueueTest, PlayedEventsSoundAsTheModelsOwnToneOnAndOff) {
  constexpr int kRateHz = 48000;
  platform::SpeakerModel played(kRateHz);
  EXPECT_EQ(hosts::PlayInto(played, Events{{1000, 440}, {5000, 880}, {9000, 0}}), 9000u);
  platform::SpeakerModel direct(kRateHz);
  direct.ToneOn(1000, 440);
  direct.ToneOn(5000, 880);
  direct.ToneOff(9000);
  std::vector<float> played_samples;
  std::vector<float> direct_samples;
  played.RenderUntil(20000, played_samples);
  direct.RenderUntil(20000, direct_samples);
  EXPECT_EQ(played_samples, direct_samples);
  EXPECT_TRUE(played.Idle());
}

}  // namespace

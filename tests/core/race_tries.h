// How often a test runs a race against another process: enough tries for
// the race to have met the code at each of its steps, then more while the
// time lasts. A busy machine runs fewer of the extra tries instead of
// taking minutes over the same race.
#pragma once

#include <chrono>

namespace tarnex::testing {

class RaceTries {
  public:
    // At least `least` tries, then on until `most` tries or `time` since
    // construction, whichever comes first.
    RaceTries(int least, int most, std::chrono::milliseconds time)
        : least_(least), most_(most), end_(std::chrono::steady_clock::now() + time) {}

    // Whether try number `attempt` (from 0) is to be run.
    bool Due(int attempt) const {
        return attempt < most_ && (attempt < least_ || std::chrono::steady_clock::now() < end_);
    }

  private:
    int least_;
    int most_;
    std::chrono::steady_clock::time_point end_;
};

}  // namespace tarnex::testing

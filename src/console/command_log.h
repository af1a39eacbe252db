#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace console {

// The logged command lines of a game, oldest first: the trace. It is the
// player's saved game, so it grows without the limit of the world's lists.
class CommandLog {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& At(int index) const { return entries_.at(static_cast<size_t>(index)); }
  void Append(std::string line) { entries_.push_back(std::move(line)); }

 private:
  std::vector<std::string> entries_;
};

}  // namespace console

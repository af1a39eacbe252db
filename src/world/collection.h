// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/program_exit.h"

namespace world {

using platform::kErrorAbstractCall;
using platform::kErrorIndexRange;
using platform::kErrorListFull;
// As many entries as the game's lists have ever held; one more stops the
// program with run-time error 214.
inline constexpr int kMaxCollectionCount = 16380;

// An ordered list that owns its entries, indexed from 0 in insertion order.
// Removing an entry gives up its ownership without destroying it.
template <typename T>
class Collection {
 public:
  Collection() { entries_.reserve(10); }
  virtual ~Collection() { DestroyAll(); }
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;

  // The cast loses nothing: InsertAt stops at 16380 entries, below the int16_t maximum of 32767.
  int16_t Count() const { return static_cast<int16_t>(entries_.size()); }

  T* At(int index) const {
    // In an empty list the last index is -1, so any index is refused.
    CheckIndex(index, Count() - 1);
    return entries_[static_cast<size_t>(index)].get();
  }

  void Append(std::unique_ptr<T> entry) { InsertAt(Count(), std::move(entry)); }

  void InsertAt(int index, std::unique_ptr<T> entry) {
    // One past the end is allowed here: with 3 entries, 0 to 3 are valid and 3 appends.
    CheckIndex(index, Count());
    if (Count() >= kMaxCollectionCount) platform::RunTimeError(kErrorListFull);
    entries_.insert(entries_.begin() + index, std::move(entry));
  }

  int IndexOf(const T* entry) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
      // Compares addresses, so an equal but separate object is not found.
      if (entries_[i].get() == entry) return static_cast<int>(i);
    }
    return -1;
  }

  std::unique_ptr<T> Remove(const T* entry) {
    int index = IndexOf(entry);
    // An entry that is not in the list has index -1 and ends as an index error.
    CheckIndex(index, Count() - 1);
    // Ownership moves out first, since erase destroys whatever the slot still holds.
    std::unique_ptr<T> owned = std::move(entries_[static_cast<size_t>(index)]);
    entries_.erase(entries_.begin() + index);
    return owned;
  }

  void RemoveAndDestroy(const T* entry) { Remove(entry).reset(); }

  template <typename Test>
  T* FirstMatch(Test test) const {
    for (const auto& entry : entries_) {
      if (test(*entry)) return entry.get();
    }
    return nullptr;
  }

  // Destroys the entries in index order.
  void DestroyAll() {
    // Resetting one by one fixes the order of destruction, which clear alone does not promise.
    for (auto& entry : entries_) entry.reset();
    entries_.clear();
  }

 private:
  static void CheckIndex(int index, int last) {
    if (index < 0 || index > last) platform::RunTimeError(kErrorIndexRange);
  }

  std::vector<std::unique_ptr<T>> entries_;
};

}  // namespace world

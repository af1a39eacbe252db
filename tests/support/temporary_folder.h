// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace testing_support {

// A new, empty folder of the test's own in the temporary folder, named
// `stem` and six characters that mkdtemp chooses, so that no other test, run
// or process meets it; at its end it is removed with all it holds, even
// where the test took the right to write in it away.
class TemporaryFolder : public std::filesystem::path {
 public:
  explicit TemporaryFolder(const std::string& stem) : path(Made(stem)) {}
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::permissions(*this, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(*this, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

 private:
  static std::filesystem::path Made(const std::string& stem) {
    std::string name = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (mkdtemp(name.data()) == nullptr) {
      throw std::filesystem::filesystem_error("no temporary folder", name,
                                              std::error_code(errno, std::generic_category()));
    }
    return name;
  }
};

// A file's bytes; none where it cannot be read.
inline std::string FileContents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The names of a folder's entries, sorted.
inline std::vector<std::string> EntryNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The contents of each trace (".trk") in the folder, in the folder's
// order; none when there is no such folder.
inline std::vector<std::string> TraceContentsIn(const std::filesystem::path& folder) {
  std::vector<std::string> traces;
  if (!std::filesystem::exists(folder)) return traces;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".trk") traces.push_back(FileContents(entry.path()));
  }
  return traces;
}

// Makes a folder the current one for this object's lifetime.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(previous_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace testing_support

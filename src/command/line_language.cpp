// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/line_language.h"

#include <string_view>
#include <utility>

#include "command/vocabulary.h"
#include "command/word_table.h"

namespace command {

using console::Language;

namespace {

// Whether a line in canonical form begins with one of the table's commands.
bool BeginsWithCommand(const WordTable& words, const std::string& prepared) {
  const std::string_view first = std::string_view(prepared).substr(0, prepared.find(' '));
  const auto code = static_cast<CommandCode>(words.Lookup(first));
  return static_cast<uint8_t>(code) != 0 && !IsConnector(code);
}

}  // namespace

Language PrepareCommandLine(std::string& text, LineSource source) {
  const Language edition = console::Edition();
  if (source == LineSource::Typed && edition == Language::Spanish) {
    PrepareLine(text);
    return Language::Spanish;
  }
  // No word is a command of both languages, and no article of one is a
  // command of the other, so at most one language's command begins a line.
  std::string english = text;
  PrepareLine(text);
  if (BeginsWithCommand(*VerbTable, text)) return Language::Spanish;
  PrepareLine(english, *EnglishArticleTable);
  if (edition == Language::English || BeginsWithCommand(*EnglishVerbTable, english)) {
    text = std::move(english);
    return Language::English;
  }
  return Language::Spanish;
}

}  // namespace command

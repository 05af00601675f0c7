/*
 * Prepares messages for display with two functions that do not call each other: Escaped rewrites
 * bytes, and FittedToBox lays out rows. FittedToBox splits at newlines, shortens a line that is
 * too long, wraps it, and only then limits the rows of the whole message. Lengths count letters
 * and not bytes, so a cut does not split a letter.
 */
#include "platform/message_text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ranges>
#include <vector>

#include "platform/utf8.h"

namespace tf {
namespace {

constexpr int kRowsALine = 3;
// Plain dots, which every font of a message box has.
constexpr std::string_view kCut = "...";

bool IsControl(char32_t letter) { return (letter < 0x20 && letter != '\n') || (letter >= 0x7F && letter < 0xA0); }

std::string_view AfterLetters(std::string_view text, int count) {
  return text.substr(FirstLetters(text, count).size());
}

/// The line's start and end around kCut, in `letters` letters.
std::string Shortened(std::string_view line, int letters) {
  // The line must be longer than `letters`. For 120 letters, 117 are kept: 58 at the start and 59
  // at the end.
  const int kept = letters - std::ssize(kCut);
  const int head = kept / 2;
  const int tail = kept - head;
  return fmt::format("{}{}{}", FirstLetters(line, head), kCut, AfterLetters(line, CountLetters(line) - tail));
}

// `columns` must be at least 1, or a pass would take nothing off the line and the loop would not
// end.
void Wrap(std::string_view line, int columns, std::vector<std::string>& rows) {
  while (CountLetters(line) > columns) {
    const std::string_view row = FirstLetters(line, columns);
    const size_t at = row.find_last_of(" /");
    if (at == std::string_view::npos || at == 0) {
      rows.emplace_back(row);
      line.remove_prefix(row.size());
    } else {
      const bool slash = row[at] == '/';
      // A slash stays at the end of its row, while a space is dropped. With 4 columns "ab/cdef"
      // gives "ab/" and "cdef".
      rows.emplace_back(row.substr(0, slash ? at + 1 : at));
      line.remove_prefix(at + 1);
    }
  }
  rows.emplace_back(line);
}

}  // namespace

std::string Escaped(std::string_view message) {
  std::string shown;
  for (std::string_view rest = message; !rest.empty();) {
    const std::string_view from = rest;
    const char32_t letter = TakeLetter(rest);
    const std::string_view bytes = from.substr(0, from.size() - rest.size());
    // A real U+FFFD has the same value as the mark for broken bytes, so only its bytes tell them
    // apart.
    if ((letter == kReplacement && bytes != "\uFFFD") || IsControl(letter)) {
      for (const char byte : bytes) shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    } else {
      shown += bytes;
    }
  }
  return shown;
}

std::string FittedToBox(std::string_view message, int columns, int rows) {
  std::vector<std::string> laid;
  for (const auto part : std::views::split(message, '\n')) {
    const std::string_view line(part.begin(), part.end());
    const int most = columns * kRowsALine;
    Wrap(CountLetters(line) > most ? Shortened(line, most) : std::string(line), columns, laid);
  }
  if (std::ssize(laid) > rows) {
    // The note takes a row itself: 10 rows laid out for 4 keep 3 and report 7 more.
    const auto more = std::ssize(laid) - (rows - 1);
    laid.resize(rows - 1);
    laid.push_back(fmt::format("{} and {} more lines", kCut, more));
  }
  return fmt::format("{}", fmt::join(laid, "\n"));
}

}  // namespace tf

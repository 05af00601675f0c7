#pragma once

#include <string>
#include <string_view>

namespace tf {

/// A message that may quote a file's name or its bytes, made safe for a terminal and a message box: each byte that is
/// not part of a letter, and each control character but the newline, shows as \xNN.
std::string Escaped(std::string_view message);

/// A message laid out in at most `rows` rows of at most `columns` letters, so that its box fits the screen. Long lines
/// wrap, after a slash or at a space where there is one; a line that would take more than three rows keeps its start
/// and its end around "..."; the rows beyond the last say how many more there are.
std::string FittedToBox(std::string_view message, int columns, int rows);

}  // namespace tf

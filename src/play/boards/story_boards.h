#pragma once

#include <string>

#include "play/boards/run_board.h"

namespace tf {

class Text;

/// Types a text without tags into the label on its object, on real time.
class TextRuner : public Component {
 public:
  /// Seconds a letter.
  float timeJump = 0.01F;

  /// True while it types.
  bool activate() const { return typing.IsRunning(); }

  /// `onTyped` runs when the whole text shows.
  void SetText(std::string whole, Callback<> onTyped = {});
  /// Shows the whole text at once.
  void Ignore();

 private:
  Routine IEType();

  std::string text;
  Callback<> callBack;
  RoutineHandle typing;

  DESCRIBE(TextRuner, Component, timeJump)
};

/// A character's speech.
class BoardCharacterTalking : public RunBoard {
 public:
  Ref<TextRuner> textRuner;

  void Setup(const std::string& describe) { textRuner->SetText(describe); }
  /// Completes the text if it is still being typed, and otherwise closes the board.
  void Continue();

  DESCRIBE(BoardCharacterTalking, Component, textRuner, Continue)
};

/// The rules of a difficulty above normal.
class BoardDescribeLevel : public RunBoard {
 public:
  Ref<Text> describeText;

  void Setup(const std::string& text);

  DESCRIBE(BoardDescribeLevel, Component, describeText)
};

}  // namespace tf

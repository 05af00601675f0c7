/*
 * Types a text letter by letter into a label and lets the player cut that short. Typing to the end
 * and skipping both finish in Ignore, which shows the whole text and runs the callback.
 */
#include "play/boards/story_boards.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "platform/utf8.h"

namespace tf {

REGISTER(TextRuner, BoardCharacterTalking, BoardDescribeLevel);

void TextRuner::SetText(std::string whole, Callback<> onTyped) {
  text = std::move(whole);
  callBack = std::move(onTyped);
  // Without this, the earlier run would go on typing beside the new one.
  typing.Stop();
  typing = Run(IEType());
}

Routine TextRuner::IEType() {
  Text& textMesh = *Get<Text>();
  // Letters are quicker than frames, so the time left over is carried.
  float owed = 0;
  for (std::string_view rest = text; !rest.empty();) {
    TakeLetter(rest);
    textMesh.text = text.substr(0, text.size() - rest.size());
    AudioManager::PlaySoundStatic("key_board");
    // At 0.01 a letter and frames of 0.02, one wait leaves -0.01, so the next letter follows
    // without waiting.
    for (owed += timeJump; owed > 0; owed -= Time::kRealDelta) co_await NextFrame();
  }
  Ignore();
}

void TextRuner::Ignore() {
  typing.Stop();
  Get<Text>()->text = text;
  callBack();
}

void BoardCharacterTalking::Continue() {
  if (textRuner->activate()) return textRuner->Ignore();
  Dismiss();
}

void BoardDescribeLevel::Setup(const std::string& text) { describeText->text = text; }

}  // namespace tf

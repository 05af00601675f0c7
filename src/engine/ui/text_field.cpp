/*
 * Turns the input events of a frame into edits of one string. Typing and backspace both go through
 * SetText, which enforces the length and raises the change event, and Show copies the state to the
 * label and placeholder. While editing, OnUpdate calls Show each frame, which makes the caret
 * blink.
 */
#include "engine/ui/text_field.h"

#include "engine/content/register.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "platform/utf8.h"

namespace tf {
namespace {

constexpr int kBlinkFrames = 30;

}  // namespace

REGISTER(TextField);

void TextField::SetText(std::string_view text) {
  const std::string kept(FirstLetters(text, maxLetters));
  // `value` is replaced before the event, so a handler that calls text() sees the new string.
  const bool changed = std::exchange(value, kept) != kept;
  Show();
  if (changed) onValueChanged(kept);
}

void TextField::BeginEdit() { editing = true; }

void TextField::EndEdit() {
  // Clearing the flag here makes a second call do nothing, as when Enter and a press elsewhere
  // come in one frame.
  if (!std::exchange(editing, false)) return;
  Show();
  onEndEdit(std::string(value));
}

void TextField::OnClick() {
  if (IsInteractable()) BeginEdit();
}

void TextField::OnDisable() {
  if (!World::IsUnloading()) EndEdit();
}

void TextField::OnUpdate() {
  if (!editing) return;
  for (const InputEvent& event : Input::events()) {
    if (const auto* typed = std::get_if<TextEvent>(&event)) Type(typed->text);
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) Press(key->key);
  }
  for (const Pointer& pointer : Input::pointers()) {
    if (pointer.phase == PointerPhase::began && Ui::TopHit(pointer.position) != &Object()) EndEdit();
  }
  Show();
}

void TextField::Type(std::string_view typed) {
  std::string text = value;
  // Drops control characters. As unsigned, the bytes of multibyte UTF-8 letters are 0x80 or more
  // and pass.
  std::ranges::copy_if(typed, std::back_inserter(text), [](unsigned char byte) { return byte >= ' '; });
  SetText(text);
}

void TextField::Press(Key key) {
  if (key == Key::backspace) SetText(FirstLetters(value, CountLetters(value) - 1));
  if (key == Key::enter || key == Key::escape) EndEdit();
}

void TextField::Show() {
  label->rich = false;
  label->wrap = false;
  label->text = value;
  // Frames 0 to 29 show the caret, 30 to 59 hide it.
  label->caret = editing && Time::Frame() / kBlinkFrames % 2 == 0;
  if (placeholder) placeholder->SetActive(value.empty() && !editing);
}

}  // namespace tf

#pragma once

#include "core/boards/board_interfaces.h"
#include "engine/ui/text_field.h"
#include "online/gift_code/gift_code.h"

namespace tf {

/// Redeems a gift code. The settings' test code turns the test switches on instead.
class BoardGiftCode : public Component, public IBoard {
 public:
  Ref<TextField> inputField;

  /// Empty while nobody is signed in.
  static std::string id();

  void OnBegin() override { inputField->SetText({}); }

  void GetCode();
  void OnCodeLoaded(const std::optional<GiftCode>& giftCode);
  /// Skips those that it cannot read.
  void HandleAction(const std::vector<GiftCode::Action>& actions);

  DESCRIBE(BoardGiftCode, Component, inputField, GetCode)
};

}  // namespace tf

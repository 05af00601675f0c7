#pragma once

namespace tf {

/// A full dialog screen on the scene's board stack.
class IBoard {
 public:
  /// It has been covered or closed, and is already inactive.
  virtual void OnClose() {}
  /// It has been opened or uncovered.
  virtual void OnBegin() {}

 protected:
  ~IBoard() = default;
};

/// A small dialog that opens over everything and closes itself, or a part of one.
class IPopup {
 public:
  /// Once a scene, open or not.
  virtual void InitPopup() {}

 protected:
  ~IPopup() = default;
};

/// A page of a board that hears when it is turned to.
class ITab {
 public:
  virtual void OnBegin() = 0;

 protected:
  ~ITab() = default;
};

/// Something that a red-dot badge can ask whether it deserves attention.
class INotice {
 public:
  virtual bool NoticeActivate() = 0;

 protected:
  ~INotice() = default;
};

/// The board "BoardShop", as the prompts for missing gold and gems see it.
class IShopBoard {
 public:
  virtual void GotoGold() = 0;
  virtual void GotoGem() = 0;

 protected:
  ~IShopBoard() = default;
};

}  // namespace tf

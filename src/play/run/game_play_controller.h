#pragma once

#include <string>
#include <vector>

#include "core/sound/sound_bank.h"
#include "engine/scene/component.h"

namespace tf {

/// Conducts a run: its music, the boards that pause it, and its end.
class GamePlay_Controller : public Component {
 public:
  static inline Ref<GamePlay_Controller> Instance;

  std::vector<AudioPackClip> soundTracks;
  /// The red flash of a hit on the hero. It hides itself.
  Ref<SceneObject> warningScreenObj;

  /// Stops the game, saves what the run earned and shows the result. Only the first call counts.
  void EndGame(bool victory);
  bool endGame() const { return ended; }

  /// Pauses the game and opens the board.
  SceneObject* OpenAndReturnBoard(const std::string& boardName);
  void OpenBoard(const std::string& boardName) { OpenAndReturnBoard(boardName); }
  /// The same, giving the board's component.
  template <class Board>
  Board* OpenBoardAs(const std::string& boardName) {
    const SceneObject* board = OpenAndReturnBoard(boardName);
    return board ? board->Get<Board>() : nullptr;
  }
  /// The game goes on once no board is open, unless the run has ended.
  void CloseBoard(const std::string& boardName);

  void PlaySoundTrack(bool boss);
  void CallWarningScreen() { warningScreenObj->SetActive(true); }

  /// The player's switch between normal speed and one and a half times that.
  void SpeedUpX2();
  /// Test buttons: five times the speed, and a hero who cannot die.
  void SpeedUpX3();
  void Undead();

 private:
  void OnWake() override;
  void OnStart() override;
  Routine IESoundTrack();

  bool ended = false;
  RoutineHandle soundTrack;

  DESCRIBE(GamePlay_Controller, Component, soundTracks, warningScreenObj, OpenBoard, CloseBoard, SpeedUpX2, SpeedUpX3,
           Undead)
};

}  // namespace tf

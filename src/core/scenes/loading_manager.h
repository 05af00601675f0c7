#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tf {

class Animator;
class Text;

inline constexpr std::string_view kMenuScene = "GameMenu";
inline constexpr std::string_view kPlayScene = "GamePlay";

/// Whatever may be showing an advert banner when the scene changes.
class IBannerOwner {
 public:
  virtual void HideBanner() = 0;

 protected:
  ~IBannerOwner() = default;
};

/// The scene's curtain. It closes on real time, swallowing input, loads the scene asked for last, and opens there.
class LoadingManager : public Component {
 public:
  static inline Ref<LoadingManager> Instance;

  /// On the doors, which are inactive while the curtain is open. Its state "Close" ends by calling Load.
  Ref<Animator> anim;
  Ref<Text> tipText;
  /// Takes every pointer while the doors close.
  Ref<SceneObject> blocker;

  static void LoadScene(std::string_view sceneName);
  /// Loads the current scene afresh. In the menu it also goes back to the normal mode.
  static void Reload();
  static const std::string& sceneCurrent();

  void Load();

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;

  void Play(std::string_view state);

  std::string sceneName;

  DESCRIBE(LoadingManager, Component, anim, tipText, blocker, Load, LoadScene, Reload)
};

}  // namespace tf

#pragma once
// Everything the shell needs to start, decided before any Qt object exists.
#include <filesystem>
#include <span>
#include <string>

#include "app/engine_environment.h"
#include "assets/asset_table.h"

namespace vantro::app {

struct WindowSettings {
  std::string label = "main";
  std::string title = "Vantro";
  int width = 1280;  // logical pixels; the position is left to the system
  int height = 720;
  bool resizable = true;
  bool decorations = false;
  bool transparent = true;
  bool shadow = false;
};

struct ProfileSettings {
  std::string name;                      // the persistent web engine profile
  std::filesystem::path storagePath;     // local storage, cookies, IndexedDB
  std::filesystem::path cachePath;
};

struct AppConfiguration {
  WindowSettings window;
  ProfileSettings profile;
  EngineEnvironment engine;
  std::span<const assets::EmbeddedAsset> assets;
};

// Throws std::runtime_error when the configuration cannot be built.
AppConfiguration buildConfiguration();

}  // namespace vantro::app

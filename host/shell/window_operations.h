#pragma once
// The window operations the page may use, and nothing else of the native window.
#include <optional>
#include <string_view>

class QWidget;

namespace vantro::shell {

enum class WindowOperation { Minimize, Close, Maximize, ToggleMaximize, StartDragging };

std::optional<WindowOperation> parseWindowOperation(std::string_view name);

class WindowOperations {
 public:
  explicit WindowOperations(QWidget& window) : window_(window) {}
  void perform(WindowOperation operation);

 private:
  QWidget& window_;
};

}  // namespace vantro::shell

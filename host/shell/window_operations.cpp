/*
 * Maps the names sent by the page bridge to WindowOperation values and applies them to the wrapped
 * widget. An unknown name gives nullopt, which the endpoint answers with an error instead of
 * calling perform.
 */
#include "shell/window_operations.h"

#include <QWidget>
#include <QWindow>

namespace vantro::shell {

// Matches exactly and case-sensitively: "Minimize" or "minimize " gives nullopt.
std::optional<WindowOperation> parseWindowOperation(std::string_view name) {
  if (name == "minimize") return WindowOperation::Minimize;
  if (name == "close") return WindowOperation::Close;
  if (name == "maximize") return WindowOperation::Maximize;
  if (name == "toggle_maximize") return WindowOperation::ToggleMaximize;
  if (name == "start_dragging") return WindowOperation::StartDragging;
  return std::nullopt;
}

void WindowOperations::perform(WindowOperation operation) {
  switch (operation) {
    case WindowOperation::Minimize:
      window_.showMinimized();
      break;
    case WindowOperation::Close:
      window_.close();
      break;
    case WindowOperation::Maximize:
      window_.showMaximized();
      break;
    case WindowOperation::ToggleMaximize:
      // A maximized window returns to its normal size; any other state is maximized.
      window_.isMaximized() ? window_.showNormal() : window_.showMaximized();
      break;
    case WindowOperation::StartDragging:
      // Needs the mouse button still down; the page asks on mousedown.
      if (QWindow* handle = window_.windowHandle()) handle->startSystemMove();
      break;
  }
}

}  // namespace vantro::shell

// The shell's window API. Loaded lazily on the first window operation.
import { injectedBridge, type WindowOperation } from "../injected";

function run(operation: WindowOperation): Promise<void> {
  const bridge = injectedBridge();
  if (!bridge) return Promise.reject("the desktop host bridge is not present");
  return bridge.window(operation);
}

export const minimize = () => run("minimize");
export const close = () => run("close");
export const toggleMaximize = () => run("toggle_maximize");

// The shell's invoke API. Loaded lazily on the first host command so that a plain
// browser never fetches it.
import { injectedBridge } from "../injected";

export function invoke(name: string, args: Record<string, unknown>): Promise<unknown> {
  const bridge = injectedBridge();
  if (!bridge) return Promise.reject("the desktop host bridge is not present");
  return bridge.invoke(name, args);
}

import { WindowFrame } from "../shell/WindowFrame";

// Placeholder root: the start-up sequence and the screens arrive with the client core.
export function AppRoot() {
  return <WindowFrame />;
}

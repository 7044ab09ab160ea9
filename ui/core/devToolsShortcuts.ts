// The web view would otherwise open its developer tools or the page source on these keys.

type ShortcutEvent = Pick<KeyboardEvent, "key" | "ctrlKey" | "shiftKey" | "metaKey">;

const CTRL_SHIFT_KEYS = new Set(["i", "j", "c"]);

export function isDevToolsShortcut(event: ShortcutEvent): boolean {
  const key = event.key.toLowerCase();
  if (key === "f12") return true;
  const ctrl = event.ctrlKey || event.metaKey;
  if (ctrl && event.shiftKey && CTRL_SHIFT_KEYS.has(key)) return true;
  return ctrl && !event.shiftKey && key === "u";
}

/** Swallows the shortcuts before any view sees them; returns the function that undoes it. */
export function blockDevToolsShortcuts(target: Window = window): () => void {
  const onKeyDown = (event: KeyboardEvent) => {
    if (!isDevToolsShortcut(event)) return;
    event.preventDefault();
    event.stopPropagation();
  };
  target.addEventListener("keydown", onKeyDown, { capture: true });
  return () => target.removeEventListener("keydown", onKeyDown, { capture: true });
}

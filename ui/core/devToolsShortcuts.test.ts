import { blockDevToolsShortcuts, isDevToolsShortcut } from "./devToolsShortcuts";

const press = (key: string, mods: { ctrl?: boolean; shift?: boolean; meta?: boolean } = {}) => ({
  key,
  ctrlKey: !!mods.ctrl,
  shiftKey: !!mods.shift,
  metaKey: !!mods.meta,
});

describe("isDevToolsShortcut", () => {
  it.each([
    ["F12", press("F12"), true],
    ["Ctrl+Shift+I", press("I", { ctrl: true, shift: true }), true],
    ["Ctrl+Shift+J", press("J", { ctrl: true, shift: true }), true],
    ["Ctrl+Shift+C", press("C", { ctrl: true, shift: true }), true],
    ["Ctrl+U", press("u", { ctrl: true }), true],
    ["Ctrl+C (copy)", press("c", { ctrl: true }), false],
    ["Ctrl+I", press("i", { ctrl: true }), false],
    ["Shift+I (typing)", press("I", { shift: true }), false],
    ["plain u", press("u"), false],
    ["F5", press("F5"), false],
  ])("%s -> %s", (_name, event, blocked) => {
    expect(isDevToolsShortcut(event)).toBe(blocked);
  });
});

describe("blockDevToolsShortcuts", () => {
  it("cancels the shortcut before page listeners run, and stops when undone", () => {
    const seen: string[] = [];
    const field = document.body.appendChild(document.createElement("input"));
    field.addEventListener("keydown", (event) => seen.push(event.key));
    const undo = blockDevToolsShortcuts();

    const f12 = new KeyboardEvent("keydown", { key: "F12", cancelable: true, bubbles: true });
    field.dispatchEvent(f12);
    const typing = new KeyboardEvent("keydown", { key: "a", cancelable: true, bubbles: true });
    field.dispatchEvent(typing);
    expect(f12.defaultPrevented).toBe(true);
    expect(typing.defaultPrevented).toBe(false);
    expect(seen).toEqual(["a"]);

    undo();
    const later = new KeyboardEvent("keydown", { key: "F12", cancelable: true, bubbles: true });
    field.dispatchEvent(later);
    expect(later.defaultPrevented).toBe(false);
    expect(seen).toEqual(["a", "F12"]);
    field.remove();
  });
});

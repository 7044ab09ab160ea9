import { fireEvent, render, screen } from "@testing-library/react";
import { useStore } from "../core/store";
import { ContextMenu } from "./ContextMenu";
import { contextMenuPosition } from "./contextMenuPosition";

describe("contextMenuPosition", () => {
  const windowSize = { width: 1000, height: 700 };
  it.each([
    ["inside the window", { x: 300, y: 200 }, 3, { left: 300, top: 200 }],
    ["too close to the top-left", { x: 2, y: 4 }, 3, { left: 10, top: 10 }],
    ["too far right", { x: 900, y: 200 }, 3, { left: 770, top: 200 }],
    ["too low for 3 entries (700 - 138)", { x: 300, y: 650 }, 3, { left: 300, top: 562 }],
    ["too low for 5 entries (700 - 210)", { x: 300, y: 650 }, 5, { left: 300, top: 490 }],
  ])("%s", (_name, pointer, entries, expected) => {
    expect(contextMenuPosition(pointer, windowSize, entries)).toEqual(expected);
  });

  it("keeps the top-left gap in a window too small for the menu", () => {
    expect(contextMenuPosition({ x: 50, y: 50 }, { width: 100, height: 60 }, 4)).toEqual({ left: 10, top: 10 });
  });
});

describe("ContextMenu", () => {
  function renderMenu(copyId?: string) {
    const onClose = vi.fn();
    const rename = vi.fn();
    render(
      <ContextMenu
        x={20}
        y={20}
        onClose={onClose}
        copyId={copyId}
        entries={[
          { label: "Zmień nazwę", onClick: rename },
          { label: "Usuń", onClick: vi.fn(), danger: true, separator: true },
        ]}
      />,
    );
    return { onClose, rename };
  }

  beforeEach(() => useStore.setState({ userSettings: { ...useStore.getState().userSettings, developerMode: true } }));

  it("runs the chosen entry and closes", () => {
    const { onClose, rename } = renderMenu();
    fireEvent.click(screen.getByRole("menuitem", { name: "Zmień nazwę" }));
    expect(rename).toHaveBeenCalledTimes(1);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["a press outside", () => fireEvent.mouseDown(document.body)],
    ["Escape", () => fireEvent.keyDown(window, { key: "Escape" })],
  ])("closes on %s", (_name, act) => {
    const { onClose } = renderMenu();
    act();
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("a press inside does not close it", () => {
    const { onClose } = renderMenu();
    fireEvent.mouseDown(screen.getByRole("menuitem", { name: "Usuń" }));
    expect(onClose).not.toHaveBeenCalled();
  });

  it.each([
    ["developer mode on, id given", true, "123", true],
    ["developer mode off", false, "123", false],
    ["no id", true, undefined, false],
  ])("Kopiuj ID entry: %s", (_name, developerMode, copyId, shown) => {
    useStore.setState({ userSettings: { ...useStore.getState().userSettings, developerMode } });
    renderMenu(copyId);
    expect(screen.queryByRole("menuitem", { name: "Kopiuj ID" }) !== null).toBe(shown);
  });

  it("Kopiuj ID writes the id to the clipboard", () => {
    const writeText = vi.fn(async () => {});
    Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText } });
    renderMenu("guild-42");
    fireEvent.click(screen.getByRole("menuitem", { name: "Kopiuj ID" }));
    expect(writeText).toHaveBeenCalledWith("guild-42");
  });
});

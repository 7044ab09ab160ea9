import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { closeWindow, invokeHost, isDesktopHost, minimizeWindow } from "./bridge";
import type { InjectedHostBridge } from "./injected";

function installBridge(overrides: Partial<InjectedHostBridge> = {}): InjectedHostBridge {
  const bridge: InjectedHostBridge = {
    shell: "Vantro Host",
    invoke: vi.fn(async () => null),
    window: vi.fn(async () => undefined),
    ...overrides,
  };
  window.__VANTRO_HOST__ = bridge;
  return bridge;
}

let warn: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  warn = vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  delete window.__VANTRO_HOST__;
  warn.mockRestore();
});

describe("without a desktop host", () => {
  it("is not a desktop host, yields null and warns about nothing", async () => {
    expect(isDesktopHost()).toBe(false);
    expect(await invokeHost("get_refresh_token")).toBeNull();
    await minimizeWindow();
    await closeWindow();
    expect(warn).not.toHaveBeenCalled();
  });
});

describe("invokeHost inside the host", () => {
  it.each([
    ["a value", async () => "stored-token", "stored-token"],
    ["a legitimate null", async () => null, null],
    ["an absent value", async () => undefined, null],
    ["an object", async () => ({ name: "Gra", details: "W grze", exe: "gra.exe" }), { name: "Gra", details: "W grze", exe: "gra.exe" }],
  ])("passes on %s", async (_case, answer, expected) => {
    const bridge = installBridge({ invoke: vi.fn(answer) });
    expect(isDesktopHost()).toBe(true);
    expect(await invokeHost("get_active_game", { a: "1" })).toEqual(expected);
    expect(bridge.invoke).toHaveBeenCalledWith("get_active_game", { a: "1" });
    expect(warn).not.toHaveBeenCalled();
  });

  it("turns a command's error text into null and a tagged warning", async () => {
    const error = "invalid args `token` for command `save_refresh_token`: command save_refresh_token missing required key token";
    installBridge({ invoke: vi.fn(async () => Promise.reject(error)) });
    expect(await invokeHost("save_refresh_token", {})).toBeNull();
    expect(warn).toHaveBeenCalledWith("[Vantro Host]", "Invoke save_refresh_token failed:", error);
  });

  it("never throws, even when the bridge itself throws synchronously", async () => {
    installBridge({
      invoke: () => {
        throw new Error("bridge gone");
      },
    });
    await expect(invokeHost("get_refresh_token")).resolves.toBeNull();
    expect(warn).toHaveBeenCalledTimes(1);
  });
});

describe("window helpers inside the host", () => {
  it.each([
    ["minimizeWindow", minimizeWindow, "minimize", "minimize failed:"],
    ["closeWindow", closeWindow, "close", "close failed:"],
  ] as const)("%s asks for %s and reports a failure with its tag", async (_name, helper, operation, warning) => {
    const bridge = installBridge();
    await helper();
    expect(bridge.window).toHaveBeenCalledWith(operation);

    installBridge({ window: vi.fn(async () => Promise.reject("refused")) });
    await expect(helper()).resolves.toBeUndefined();
    expect(warn).toHaveBeenCalledWith("[Vantro Host]", warning, "refused");
  });
});

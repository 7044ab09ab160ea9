import { describe, expect, it, vi } from "vitest";
import { isLoopbackAddress, isLoopbackHost, loopbackOnly } from "./loopback.js";
import { defaultAllowedOrigins, isOriginAllowed } from "./origins.js";

describe("isLoopbackAddress", () => {
  it.each([
    ["127.0.0.1", true],
    ["127.12.0.9", true],
    ["::1", true],
    ["::ffff:127.0.0.1", true],
    ["10.0.0.5", false],
    ["::ffff:192.168.1.2", false],
    ["128.0.0.1", false],
    ["", false],
    [undefined, false],
  ])("%s → %s", (address, expected) => {
    expect(isLoopbackAddress(address)).toBe(expected);
  });
});

describe("isLoopbackHost", () => {
  it.each([
    ["127.0.0.1:8787", true],
    ["localhost:8787", true],
    ["LOCALHOST", true],
    ["[::1]:8787", true],
    ["evil.example:8787", false],
    ["127.0.0.1.nip.io", false],
    [undefined, false],
  ])("%s → %s", (host, expected) => {
    expect(isLoopbackHost(host)).toBe(expected);
  });
});

describe("loopbackOnly", () => {
  function run(remoteAddress: string, headers: Record<string, string>) {
    const res = { status: vi.fn().mockReturnThis(), json: vi.fn() };
    const next = vi.fn();
    const req = { socket: { remoteAddress }, headers };
    loopbackOnly(() => ["vantro://app"])(req as never, res as never, next);
    return { res, next };
  }

  it.each([
    ["a local tool", "127.0.0.1", { host: "127.0.0.1:1" }, true],
    ["a remote peer", "10.0.0.5", { host: "127.0.0.1:1" }, false],
    ["a rebinding host name", "127.0.0.1", { host: "evil.example" }, false],
    ["the app origin", "127.0.0.1", { host: "localhost:1", origin: "vantro://app" }, true],
    ["a foreign page", "127.0.0.1", { host: "localhost:1", origin: "https://evil.example" }, false],
  ])("%s", (_label, address, headers, allowed) => {
    const { res, next } = run(address, headers);
    expect(next).toHaveBeenCalledTimes(allowed ? 1 : 0);
    if (!allowed) expect(res.status).toHaveBeenCalledWith(403);
  });
});

describe("isOriginAllowed", () => {
  const patterns = defaultAllowedOrigins("http://127.0.0.1:8787");
  it.each([
    ["http://127.0.0.1:8787", true],
    ["vantro://app", true],
    ["http://127.0.0.1:5173", true],
    ["http://localhost:3000", true],
    ["https://localhost:3000", false],
    ["http://localhost:3000.evil.example", false],
    ["http://localhost:", false],
    ["vantro://app.evil", false],
    ["null", false],
    [undefined, false],
  ])("%s → %s", (origin, expected) => {
    expect(isOriginAllowed(origin, patterns)).toBe(expected);
  });

  it("uses a configured list as given", () => {
    expect(isOriginAllowed("https://chat.example", ["https://chat.example"])).toBe(true);
    expect(isOriginAllowed("vantro://app", ["https://chat.example"])).toBe(false);
  });
});

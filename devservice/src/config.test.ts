import { describe, expect, it } from "vitest";
import { DEFAULT_DEMO_PASSWORD, loadConfig } from "./config.js";

describe("loadConfig", () => {
  it("has development defaults", () => {
    const config = loadConfig({});
    expect(config).toMatchObject({
      port: 8787, tokenSecret: null, accessTokenTtlSeconds: 900, resetCodeTtlSeconds: 900,
      demoPassword: DEFAULT_DEMO_PASSWORD, corsOrigins: null, staticDir: null, maxUploadBytes: 25 * 1024 * 1024, mailToLog: true,
    });
  });

  it("reads overrides", () => {
    const config = loadConfig({
      VANTRO_DEVSERVICE_PORT: "0",
      VANTRO_DEVSERVICE_ACCESS_TTL_SECONDS: "5",
      VANTRO_DEVSERVICE_CORS_ORIGINS: "vantro://app, https://chat.example",
      VANTRO_DEVSERVICE_TOKEN_SECRET: "x".repeat(32),
      VANTRO_DEVSERVICE_UPDATE_SIGNING_KEY: Buffer.alloc(32, 7).toString("base64"),
      VANTRO_DEVSERVICE_MAIL_TO_LOG: "0",
    });
    expect(config.port).toBe(0);
    expect(config.accessTokenTtlSeconds).toBe(5);
    expect(config.corsOrigins).toEqual(["vantro://app", "https://chat.example"]);
    expect(config.tokenSecret?.length).toBe(32);
    expect(config.updateSigningSeed).toEqual(Buffer.alloc(32, 7));
    expect(config.mailToLog).toBe(false);
  });

  it.each([
    [{ VANTRO_DEVSERVICE_PORT: "abc" }, /VANTRO_DEVSERVICE_PORT must be an integer/],
    [{ VANTRO_DEVSERVICE_PORT: "70000" }, /VANTRO_DEVSERVICE_PORT/],
    [{ VANTRO_DEVSERVICE_ACCESS_TTL_SECONDS: "0" }, /ACCESS_TTL/],
    [{ VANTRO_DEVSERVICE_TOKEN_SECRET: "short" }, /at least 32/],
    [{ VANTRO_DEVSERVICE_DEMO_PASSWORD: "123" }, /at least 6/],
    [{ VANTRO_DEVSERVICE_UPDATE_SIGNING_KEY: "AAAA" }, /32 bytes/],
  ])("refuses %j", (env, message) => {
    expect(() => loadConfig(env)).toThrow(message);
  });
});

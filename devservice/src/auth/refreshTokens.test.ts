import { describe, expect, it } from "vitest";
import { RefreshTokenStore } from "./refreshTokens.js";
import { MAX_CODE_ATTEMPTS, OneTimeCodeStore } from "./oneTimeCodes.js";

describe("refresh token rotation", () => {
  it("hands out a new token and refuses the old one afterwards", () => {
    const store = new RefreshTokenStore(60_000);
    const first = store.issue("u-1", 0);
    const second = store.rotate(first.refreshToken, 10);
    expect(second).toMatchObject({ ok: true, userId: "u-1", sessionId: first.sessionId });
    expect(store.rotate(first.refreshToken, 20)).toEqual({ ok: false, reason: "unknown" });
    if (!second.ok) throw new Error("unreachable");
    expect(second.refreshToken).not.toBe(first.refreshToken);
    expect(store.rotate(second.refreshToken, 30).ok).toBe(true);
  });

  it("refuses expired, unknown and non-text tokens", () => {
    const store = new RefreshTokenStore(1_000);
    const { refreshToken } = store.issue("u-1", 0);
    expect(store.rotate(refreshToken, 1_000)).toEqual({ ok: false, reason: "expired" });
    expect(store.rotate("nope", 0)).toEqual({ ok: false, reason: "unknown" });
    expect(store.rotate(undefined, 0)).toEqual({ ok: false, reason: "unknown" });
  });

  it("revokes one session or every session of a user", () => {
    const store = new RefreshTokenStore(60_000);
    const a = store.issue("u-1", 0);
    const b = store.issue("u-1", 0);
    const other = store.issue("u-2", 0);
    expect(store.revokeSession("u-2", a.sessionId)).toBe(false);
    expect(store.revokeSession("u-1", a.sessionId)).toBe(true);
    expect(store.rotate(a.refreshToken, 1).ok).toBe(false);
    expect(store.revokeUser("u-1")).toBe(1);
    expect(store.rotate(b.refreshToken, 1).ok).toBe(false);
    expect(store.rotate(other.refreshToken, 1).ok).toBe(true);
  });

  it("never keeps the token text itself", () => {
    const store = new RefreshTokenStore(60_000);
    const { refreshToken } = store.issue("u-1", 0);
    expect(JSON.stringify([...(store as unknown as { byHash: Map<string, unknown> }).byHash])).not.toContain(
      refreshToken,
    );
  });
});

describe("one-time codes", () => {
  it("issues six digits and accepts each code once", () => {
    const codes = new OneTimeCodeStore(60_000);
    const { code } = codes.issue("a@b.c", 0);
    expect(code).toMatch(/^\d{6}$/);
    expect(codes.consume("a@b.c", code, 1)).toEqual({ ok: true });
    expect(codes.consume("a@b.c", code, 2)).toEqual({ ok: false, reason: "missing" });
  });

  it("expires codes", () => {
    const codes = new OneTimeCodeStore(1_000);
    const { code } = codes.issue("a@b.c", 0);
    expect(codes.consume("a@b.c", code, 1_000)).toEqual({ ok: false, reason: "expired" });
  });

  it(`drops a code after ${MAX_CODE_ATTEMPTS} wrong guesses`, () => {
    const codes = new OneTimeCodeStore(60_000);
    const { code } = codes.issue("a@b.c", 0);
    const wrong = code === "000000" ? "000001" : "000000";
    for (let i = 0; i < MAX_CODE_ATTEMPTS; i++) expect(codes.consume("a@b.c", wrong, 1).ok).toBe(false);
    expect(codes.consume("a@b.c", code, 1)).toEqual({ ok: false, reason: "missing" });
  });

  it("replaces an earlier code with a new one", () => {
    const codes = new OneTimeCodeStore(60_000);
    const first = codes.issue("a@b.c", 0);
    const second = codes.issue("a@b.c", 0);
    if (first.code !== second.code) expect(codes.consume("a@b.c", first.code, 1).ok).toBe(false);
    expect(codes.consume("a@b.c", second.code, 1).ok).toBe(true);
  });
});

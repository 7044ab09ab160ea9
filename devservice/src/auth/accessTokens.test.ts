import { describe, expect, it } from "vitest";
import { signAccessToken, verifyAccessToken } from "./accessTokens.js";

const secret = Buffer.from("0123456789abcdef0123456789abcdef");
const now = 1_700_000_000;

function tamper(token: string, part: number, edit: (text: string) => string): string {
  const parts = token.split(".");
  parts[part] = edit(parts[part]);
  return parts.join(".");
}

function reencodePayload(token: string, change: Record<string, unknown>): string {
  return tamper(token, 1, (p) =>
    Buffer.from(JSON.stringify({ ...JSON.parse(Buffer.from(p, "base64url").toString()), ...change })).toString(
      "base64url",
    ),
  );
}

describe("access tokens", () => {
  const token = signAccessToken("u-1", secret, now, 900);

  it("accepts a fresh token and returns its claims", () => {
    expect(verifyAccessToken(token, secret, now + 899)).toEqual({
      ok: true,
      claims: { sub: "u-1", iat: now, exp: now + 900 },
    });
  });

  it.each([
    ["expired at its exp second", token, now + 900, "expired"],
    ["signed with another secret", signAccessToken("u-1", Buffer.from("other"), now, 900), now, "signature"],
    ["payload changed to another user", reencodePayload(token, { sub: "u-2" }), now, "signature"],
    ["expiry pushed back", reencodePayload(token, { exp: now + 99999 }), now + 1000, "signature"],
    ["alg none header", tamper(token, 0, () => Buffer.from('{"alg":"none","typ":"JWT"}').toString("base64url")), now, "malformed"],
    ["signature stripped", tamper(token, 2, () => ""), now, "signature"],
    ["two parts", token.split(".").slice(0, 2).join("."), now, "malformed"],
    ["not a string", 42, now, "malformed"],
    ["empty", "", now, "malformed"],
  ])("refuses a token %s", (_label, candidate, at, reason) => {
    expect(verifyAccessToken(candidate, secret, at)).toEqual({ ok: false, reason });
  });
});

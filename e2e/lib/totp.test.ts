// The RFC 6238 appendix B vectors for SHA-1 (8 digits there; the last 6 are the 6-digit code).
import assert from "node:assert/strict";
import { test } from "node:test";
import { hotp, totpCode } from "./totp.ts";

const RFC_KEY = Buffer.from("12345678901234567890");

test("matches the RFC 6238 SHA-1 test vectors", () => {
  for (const [seconds, expected] of [
    [59, "94287082"],
    [1111111109, "07081804"],
    [1234567890, "89005924"],
    [2000000000, "69279037"],
  ] as const) {
    assert.equal(hotp(RFC_KEY, Math.floor(seconds / 30), 8), expected);
  }
});

test("reads the secret as base32", () => {
  // "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ" is the base32 form of the RFC key.
  assert.equal(totpCode("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ", 59), "287082");
});

import { describe, expect, it } from "vitest";
import { base32Decode, base32Encode } from "./base32.js";
import { generateTotpSecret, otpauthUri, totpAt, totpCode, verifyTotp, type TotpAlgorithm } from "./totp.js";

// RFC 6238 appendix B: seeds are ASCII "1234567890" repeated to the hash's key size.
const SEEDS: Record<TotpAlgorithm, Buffer> = {
  sha1: Buffer.from("12345678901234567890"),
  sha256: Buffer.from("12345678901234567890123456789012"),
  sha512: Buffer.from("1234567890123456789012345678901234567890123456789012345678901234"),
};

const RFC_VECTORS: Array<[number, string, string, string]> = [
  // time, SHA1, SHA256, SHA512
  [59, "94287082", "46119246", "90693936"],
  [1111111109, "07081804", "68084774", "25091201"],
  [1111111111, "14050471", "67062674", "99943326"],
  [1234567890, "89005924", "91819424", "93441116"],
  [2000000000, "69279037", "90698825", "38618901"],
  [20000000000, "65353130", "77737706", "47863826"],
];

describe("totp against RFC 6238 vectors", () => {
  it.each(RFC_VECTORS)("t=%i", (time, sha1, sha256, sha512) => {
    expect(totpAt(SEEDS.sha1, time, { digits: 8 })).toBe(sha1);
    expect(totpAt(SEEDS.sha256, time, { digits: 8, algorithm: "sha256" })).toBe(sha256);
    expect(totpAt(SEEDS.sha512, time, { digits: 8, algorithm: "sha512" })).toBe(sha512);
  });

  it("six-digit codes are the last six digits of the eight-digit ones", () => {
    expect(totpAt(SEEDS.sha1, 59)).toBe("287082");
    expect(totpAt(SEEDS.sha1, 1111111109)).toBe("081804");
  });
});

describe("base32", () => {
  it.each([
    ["", ""],
    ["f", "MY"],
    ["fo", "MZXQ"],
    ["foo", "MZXW6"],
    ["foob", "MZXW6YQ"],
    ["fooba", "MZXW6YTB"],
    ["foobar", "MZXW6YTBOI"],
  ])("RFC 4648 vector %j", (plain, encoded) => {
    expect(base32Encode(Buffer.from(plain))).toBe(encoded);
    expect(base32Decode(encoded).toString()).toBe(plain);
  });

  it("decodes pasted forms and rejects foreign characters", () => {
    expect(base32Decode("mzxw 6ytb oi======").toString()).toBe("foobar");
    expect(() => base32Decode("MZ1W")).toThrow(/Invalid base32/);
  });
});

describe("verifyTotp", () => {
  const secret = base32Encode(SEEDS.sha1);
  const now = 1111111111;

  it.each([
    ["current step", totpCode(secret, now), true],
    ["previous step", totpCode(secret, now - 30), true],
    ["next step", totpCode(secret, now + 30), true],
    ["two steps old", totpCode(secret, now - 60), false],
    ["two steps ahead", totpCode(secret, now + 60), false],
    ["with surrounding spaces", ` ${totpCode(secret, now)} `, true],
  ])("%s", (_label, code, expected) => {
    expect(verifyTotp(secret, code, now)).toBe(expected);
  });

  it.each([[""], ["12345"], ["1234567"], ["abcdef"], [123456], [null]])("rejects malformed code %j", (code) => {
    expect(verifyTotp(secret, code, now)).toBe(false);
  });

  it("generates distinct 160-bit secrets", () => {
    const a = generateTotpSecret();
    expect(base32Decode(a)).toHaveLength(20);
    expect(a).not.toBe(generateTotpSecret());
  });

  it("builds an otpauth URI with issuer Vantro", () => {
    const uri = new URL(otpauthUri("JBSWY3DPEHPK3PXP", "ala@example.com"));
    expect(uri.protocol).toBe("otpauth:");
    expect(uri.host).toBe("totp");
    expect(decodeURIComponent(uri.pathname)).toBe("/Vantro:ala@example.com");
    expect(uri.searchParams.get("secret")).toBe("JBSWY3DPEHPK3PXP");
    expect(uri.searchParams.get("issuer")).toBe("Vantro");
    expect(uri.searchParams.get("digits")).toBe("6");
    expect(uri.searchParams.get("period")).toBe("30");
  });
});

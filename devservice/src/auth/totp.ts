import { createHmac, randomBytes } from "node:crypto";
import { base32Decode, base32Encode } from "./base32.js";

// RFC 6238 parameters that common authenticator apps use.
export const TOTP_STEP_SECONDS = 30;
export const TOTP_DIGITS = 6;
/** Steps accepted on either side of the current one, to absorb clock drift and typing time. */
export const TOTP_WINDOW = 1;

export type TotpAlgorithm = "sha1" | "sha256" | "sha512";

/** RFC 4226 HOTP: HMAC over the 8-byte big-endian counter, dynamic truncation. */
export function hotp(key: Buffer, counter: number, digits = TOTP_DIGITS, algorithm: TotpAlgorithm = "sha1"): string {
  const message = Buffer.alloc(8);
  message.writeBigUInt64BE(BigInt(counter));
  const mac = createHmac(algorithm, key).update(message).digest();
  const offset = mac[mac.length - 1] & 0x0f;
  const binary = mac.readUInt32BE(offset) & 0x7fffffff;
  return String(binary % 10 ** digits).padStart(digits, "0");
}

export function totpAt(
  key: Buffer,
  unixSeconds: number,
  options: { digits?: number; algorithm?: TotpAlgorithm } = {},
): string {
  return hotp(key, Math.floor(unixSeconds / TOTP_STEP_SECONDS), options.digits, options.algorithm);
}

export function generateTotpSecret(): string {
  // 160 bits, the HMAC-SHA1 block-friendly size RFC 4226 recommends.
  return base32Encode(randomBytes(20));
}

export function totpCode(secretBase32: string, unixSeconds: number): string {
  return totpAt(base32Decode(secretBase32), unixSeconds);
}

export function verifyTotp(secretBase32: string, code: unknown, unixSeconds: number): boolean {
  if (typeof code !== "string" || !/^\d{6}$/.test(code.trim())) return false;
  const typed = code.trim();
  const key = base32Decode(secretBase32);
  const step = Math.floor(unixSeconds / TOTP_STEP_SECONDS);
  let matched = false;
  // Check every candidate so the time taken does not reveal which step matched.
  for (let delta = -TOTP_WINDOW; delta <= TOTP_WINDOW; delta++) {
    if (step + delta >= 0 && hotp(key, step + delta) === typed) matched = true;
  }
  return matched;
}

export function otpauthUri(secretBase32: string, accountName: string, issuer = "Vantro"): string {
  const label = encodeURIComponent(`${issuer}:${accountName}`);
  const params = new URLSearchParams({
    secret: secretBase32,
    issuer,
    algorithm: "SHA1",
    digits: String(TOTP_DIGITS),
    period: String(TOTP_STEP_SECONDS),
  });
  return `otpauth://totp/${label}?${params.toString()}`;
}

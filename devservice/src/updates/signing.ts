import { createHash, createPrivateKey, createPublicKey, generateKeyPairSync, sign, type KeyObject } from "node:crypto";

// Releases are signed with Ed25519 over the complete file bytes; clients verify with the public half.

export interface ReleaseSigner {
  /** Standard Base64 of the raw 32-byte public key (the client's update key setting). */
  publicKeyBase64: string;
  sign(file: Buffer): { sha256: string; signature: string };
}

// PKCS#8 prefix of an Ed25519 private key; the 32-byte seed follows it.
const PKCS8_ED25519_PREFIX = Buffer.from("302e020100300506032b657004220420", "hex");

function privateKeyFromSeed(seed: Buffer): KeyObject {
  return createPrivateKey({ key: Buffer.concat([PKCS8_ED25519_PREFIX, seed]), format: "der", type: "pkcs8" });
}

export function createReleaseSigner(seed: Buffer | null): ReleaseSigner {
  const privateKey = seed ? privateKeyFromSeed(seed) : generateKeyPairSync("ed25519").privateKey;
  const spki = createPublicKey(privateKey).export({ format: "der", type: "spki" });
  return {
    publicKeyBase64: spki.subarray(spki.length - 32).toString("base64"),
    sign(file) {
      return {
        sha256: createHash("sha256").update(file).digest("hex"),
        signature: sign(null, file, privateKey).toString("base64"),
      };
    },
  };
}

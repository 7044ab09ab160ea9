import { createPublicKey, verify } from "node:crypto";
import { describe, expect, it } from "vitest";
import { createReleaseSigner } from "./signing.js";

const SPKI_PREFIX = Buffer.from("302a300506032b6570032100", "hex");

function verifyWith(publicKeyBase64: string, file: Buffer, signature: string): boolean {
  const key = createPublicKey({ key: Buffer.concat([SPKI_PREFIX, Buffer.from(publicKeyBase64, "base64")]), format: "der", type: "spki" });
  return verify(null, file, key, Buffer.from(signature, "base64"));
}

describe("release signer", () => {
  it("signs the whole file and reports its SHA-256", () => {
    const signer = createReleaseSigner(null);
    const file = Buffer.from("abc");
    const { sha256, signature } = signer.sign(file);
    expect(sha256).toBe("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    expect(Buffer.from(signature, "base64")).toHaveLength(64);
    expect(Buffer.from(signer.publicKeyBase64, "base64")).toHaveLength(32);
    expect(verifyWith(signer.publicKeyBase64, file, signature)).toBe(true);
    expect(verifyWith(signer.publicKeyBase64, Buffer.from("abd"), signature)).toBe(false);
  });

  it("derives the same key from the same seed (RFC 8032 test 1)", () => {
    const seed = Buffer.from("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60", "hex");
    const signer = createReleaseSigner(seed);
    expect(Buffer.from(signer.publicKeyBase64, "base64").toString("hex")).toBe("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    expect(Buffer.from(signer.sign(Buffer.alloc(0)).signature, "base64").toString("hex")).toBe(
      "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b",
    );
  });
});

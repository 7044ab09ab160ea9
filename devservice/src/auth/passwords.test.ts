import { describe, expect, it } from "vitest";
import { hashPassword, verifyPassword } from "./passwords.js";

describe("scrypt passwords", () => {
  it("verifies the right password and refuses others", async () => {
    const stored = await hashPassword("tajne-haslo");
    expect(stored).toMatch(/^scrypt\$16384\$8\$1\$[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+$/);
    expect(await verifyPassword("tajne-haslo", stored)).toBe(true);
    expect(await verifyPassword("tajne-hasl0", stored)).toBe(false);
    expect(await verifyPassword("", stored)).toBe(false);
  });

  it("salts every hash", async () => {
    const [a, b] = await Promise.all([hashPassword("same"), hashPassword("same")]);
    expect(a).not.toBe(b);
  });

  it("treats composed and decomposed accents as the same password", async () => {
    const stored = await hashPassword("zażółć");
    expect(await verifyPassword("zażółć".normalize("NFD"), stored)).toBe(true);
  });

  it.each([[""], ["plain"], ["bcrypt$1$2$3$4$5"], ["scrypt$16384$8$1$salt"]])(
    "refuses a malformed stored value %j",
    async (stored) => {
      expect(await verifyPassword("x", stored)).toBe(false);
    },
  );
});

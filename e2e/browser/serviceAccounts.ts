// Accounts made directly through the service's API, for tests whose subject is not registration.
import { randomBytes } from "node:crypto";

export interface Account {
  email: string;
  username: string;
  password: string;
}

export function freshAccount(prefix: string): Account {
  const suffix = randomBytes(4).toString("hex");
  return { email: `${prefix}-${suffix}@example.com`, username: `${prefix}_${suffix}`, password: `Haslo-${suffix}!` };
}

export async function postJson<T = any>(url: string, body: unknown): Promise<{ status: number; body: T }> {
  const reply = await fetch(url, { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) });
  return { status: reply.status, body: (await reply.json().catch(() => ({}))) as T };
}

/** Registers an account and postpones two-factor sign-in, so a password alone signs in. */
export async function registerWithoutTwoFactor(serviceUrl: string, account: Account): Promise<void> {
  const registered = await postJson(`${serviceUrl}/api/auth/register`, account);
  if (registered.status >= 400) throw new Error(`register failed: ${JSON.stringify(registered.body)}`);
  const skipped = await postJson(`${serviceUrl}/api/auth/skip-totp-setup`, { userId: registered.body.userId });
  if (skipped.status >= 400) throw new Error(`skip-totp-setup failed: ${JSON.stringify(skipped.body)}`);
}

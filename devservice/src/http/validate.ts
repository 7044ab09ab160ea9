import { badRequest } from "./errors.js";

// Small readers for JSON bodies: each returns a typed value or throws a 400 with a readable message.

export type Body = Record<string, unknown>;

export function bodyOf(value: unknown): Body {
  if (value === undefined) return {};
  if (value === null || typeof value !== "object" || Array.isArray(value)) {
    throw badRequest("Treść żądania musi być obiektem JSON");
  }
  return value as Body;
}

export function requiredString(body: Body, key: string, label = key, max = 1000): string {
  const value = body[key];
  if (typeof value !== "string" || value.trim() === "") throw badRequest(`Pole "${label}" jest wymagane`);
  if (value.length > max) throw badRequest(`Pole "${label}" jest za długie (maks. ${max} znaków)`);
  return value;
}

export function optionalString(body: Body, key: string, max = 1000): string | undefined {
  const value = body[key];
  if (value === undefined || value === null) return undefined;
  if (typeof value !== "string") throw badRequest(`Pole "${key}" musi być tekstem`);
  if (value.length > max) throw badRequest(`Pole "${key}" jest za długie (maks. ${max} znaków)`);
  return value;
}

export function optionalNullableString(body: Body, key: string, max = 1000): string | null | undefined {
  if (body[key] === null) return null;
  return optionalString(body, key, max);
}

export function optionalBoolean(body: Body, key: string): boolean | undefined {
  const value = body[key];
  if (value === undefined || value === null) return undefined;
  if (typeof value !== "boolean") throw badRequest(`Pole "${key}" musi mieć wartość true lub false`);
  return value;
}

export function optionalInteger(body: Body, key: string, min: number, max: number): number | undefined {
  const value = body[key];
  if (value === undefined || value === null || value === "") return undefined;
  const number = typeof value === "string" ? Number(value) : value;
  if (typeof number !== "number" || !Number.isInteger(number) || number < min || number > max) {
    throw badRequest(`Pole "${key}" musi być liczbą całkowitą od ${min} do ${max}`);
  }
  return number;
}

/** Copies only the listed keys that are present, so unknown or forbidden fields never reach the state. */
export function pick<K extends string>(body: Body, keys: readonly K[]): Partial<Record<K, unknown>> {
  const out: Partial<Record<K, unknown>> = {};
  for (const key of keys) if (key in body) out[key] = body[key];
  return out;
}

export const EMAIL_PATTERN = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
export const USERNAME_PATTERN = /^[A-Za-z0-9_.-]{2,32}$/;
export const MIN_PASSWORD_LENGTH = 6;

export const CODE_LENGTH = 6;

/** What a code field keeps of typed or pasted text: digits only, at most six of them. */
export function keepCodeDigits(typed: string): string {
  return typed.replace(/\D/g, "").slice(0, CODE_LENGTH);
}

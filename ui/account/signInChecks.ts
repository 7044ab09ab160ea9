// Checks that run before a request is sent; each yields the text to show, or null.

export const MIN_PASSWORD_LENGTH = 6;

export function registrationProblem(fields: {
  email: string;
  username: string;
  password: string;
  confirmPassword: string;
}): string | null {
  if (!fields.email || !fields.username || !fields.password) return "Wypełnij wszystkie pola.";
  if (fields.password !== fields.confirmPassword) return "Hasła nie są zgodne.";
  if (fields.password.length < MIN_PASSWORD_LENGTH) return "Hasło musi mieć co najmniej 6 znaków.";
  return null;
}

export function passwordResetProblem(fields: {
  code: string;
  newPassword: string;
  confirmNewPassword: string;
}): string | null {
  if (!fields.code || !fields.newPassword) return "Wypełnij wszystkie pola.";
  if (fields.newPassword !== fields.confirmNewPassword) return "Nowe hasła nie są identyczne.";
  if (fields.newPassword.length < MIN_PASSWORD_LENGTH) return "Nowe hasło musi mieć co najmniej 6 znaków.";
  return null;
}

/** A failed request shows the service's text, or the form's own fallback when it has none. */
export function failureText(error: unknown, fallback: string): string {
  const message = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  return message || fallback;
}

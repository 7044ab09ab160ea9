/** The text an action shows or logs for a failure: the error's message, else its text. */
export function errorMessage(error: unknown): string {
  if (error instanceof Error) return error.message;
  return error === undefined || error === null ? "" : String(error);
}
